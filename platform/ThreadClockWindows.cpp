#include "platform/ThreadClock.h"

#include <windows.h>

namespace platform {

// The thread's processor cycles. Where the system does not count them (Wine
// answers no), the performance counter stands in: a thread's times move in
// steps of 15 ms or so, too coarse to tell a repaint's share of a run, and
// wall time tells it well enough for that.
long long threadProcessorUse() {
  ULONG64 cycles = 0;
  if (QueryThreadCycleTime(GetCurrentThread(), &cycles)) return static_cast<long long>(cycles);
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  return counter.QuadPart;
}

}  // namespace platform
