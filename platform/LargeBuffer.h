#pragma once
// Room for texts of many megabytes.

#include <cstddef>
#include <string>

namespace platform {

// Reserves capacity for at least size bytes. Where the system offers huge
// pages on request, a large buffer is backed by them, which makes filling it
// about twice as fast as with ordinary 4 KiB pages. Throws std::bad_alloc.
void reserveLarge(std::string& text, std::size_t size);

}  // namespace platform
