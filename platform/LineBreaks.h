#pragma once
// The bytes that end a line of text (CR and LF), and NUL, after which a text
// holds nothing more: a value that holds one cannot stand on one line.

#include <cstddef>
#include <string_view>

namespace platform {

// Where text's first CR, LF or NUL byte is; npos when it holds none.
inline std::size_t findLineBreakOrNul(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3));
}

// True when text holds a CR, LF or NUL byte.
inline bool holdsLineBreakOrNul(std::string_view text) {
  return findLineBreakOrNul(text) != std::string_view::npos;
}

}  // namespace platform
