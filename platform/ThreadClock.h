#pragma once
// How much processor time this thread has used.

namespace platform {

// In nanoseconds; waiting for the disk or for another program does not count.
long long threadCpuNanoseconds();

}  // namespace platform
