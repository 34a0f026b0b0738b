#pragma once
// Plain substring replacement over Windows-1251 texts.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct ReplaceFlags {
  bool replaceAll = false;
  bool ignoreCase = false;
};

// The text with every byte mapped to its Windows-1251 capital; same length.
std::string upper(std::string_view text);

// 1-based position of the leftmost occurrence of pattern in text, or 0
// (also when either is empty).
std::size_t findPosition(std::string_view pattern, std::string_view text);

// Replaces the first, or with replaceAll every, occurrence of find, left to
// right, never overlapping and never searching inserted text again.
std::string replace(std::string_view source, std::string_view find, std::string_view replacement,
                    ReplaceFlags flags);

} // namespace engine
