#pragma once
// What the processor offers beyond the instructions every build may use,
// and the vector instructions the scans are written with.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine::detail {

// True when the processor offers the AVX2 instructions.
inline bool hasAvx2() {
#if defined(__x86_64__)
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
#else
  return false;
#endif
}

}  // namespace engine::detail
