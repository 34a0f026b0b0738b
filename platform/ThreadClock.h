#pragma once
// How much processor time this thread has used.

namespace platform {

// A count that grows with the processor time this thread has used, in the
// finest unit the system keeps (nanoseconds on Linux, processor cycles on
// Windows, whose time of a thread moves in steps of 15 ms or so): only
// differences and their ratios mean anything. Waiting for the disk or for
// another program does not count, except where Windows counts no cycles
// (Wine), where the wall clock stands in.
long long threadProcessorUse();

}  // namespace platform
