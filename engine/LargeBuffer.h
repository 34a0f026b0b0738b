#pragma once
// Room for texts of many megabytes.

#include <cstddef>
#include <string>

namespace engine::detail {

// Reserves capacity for at least size bytes. A large buffer is backed by huge
// pages where the system offers them on request, which makes filling it
// about twice as fast as with ordinary 4 KiB pages. Throws std::bad_alloc.
void reserveLarge(std::string& text, std::size_t size);

}  // namespace engine::detail
