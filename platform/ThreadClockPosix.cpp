/*
 * Reads this thread's processor time from the POSIX thread clock, in nanoseconds.
 */
#include "platform/ThreadClock.h"

#include <ctime>

namespace platform {

long long threadProcessorUse() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // Seconds scaled to nanoseconds: 2 s plus 5 ns gives 2000000005.
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace platform
