#pragma once
// The bytes that end a line of text (CR and LF), and NUL, after which a text
// holds nothing more: a value that holds one cannot stand on one line. The
// one rule for where the lines of a text end: CR LF ends a line, and so does
// a lone CR or a lone LF.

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

// The line of text that starts at from: where it ends (its line break, or
// the end of text when it has none) and where the line after it starts.
struct LineSpan {
  std::size_t end = 0;
  std::size_t next = 0;
};
inline LineSpan lineAt(std::string_view text, std::size_t from) {
  const std::size_t lineBreak = text.find_first_of("\r\n", from);
  if (lineBreak == std::string_view::npos) return {text.size(), text.size()};
  const bool crLf = text[lineBreak] == '\r' && lineBreak + 1 < text.size() && text[lineBreak + 1] == '\n';
  return {lineBreak, lineBreak + (crLf ? 2 : 1)};
}

}  // namespace platform
