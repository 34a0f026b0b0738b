#include "platform/LargeBuffer.h"

#include <cstdint>
#include <sys/mman.h>

namespace platform {

void reserveLarge(std::string& text, std::size_t size) {
  constexpr std::size_t kHugePage = 2 * 1024 * 1024;
  text.reserve(size);
  if (text.capacity() < 2 * kHugePage) return;
  // Only whole huge pages inside the buffer: nothing else shares them.
  const auto start = reinterpret_cast<std::uintptr_t>(text.data());
  const std::uintptr_t first = (start + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
  const std::uintptr_t last = (start + text.capacity()) & ~std::uintptr_t(kHugePage - 1);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);  // a hint only
}

}  // namespace platform
