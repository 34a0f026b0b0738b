/*
 * Tests the line-break helpers. findLineBreakOrNul finds the earliest CR, LF or NUL byte, and
 * holdsLineBreakOrNul says whether there is one. lineAt cuts one line from an offset.
 */
#include "platform/LineBreaks.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using namespace std::string_literals;

TEST(LineBreaks, FirstCrLfOrNulIsFound) {
  const struct {
    const char* label;
    std::string text;
    std::size_t first;  // npos: none
  } cases[] = {
      {"Empty", "", std::string::npos},
      {"PlainLine", "one line of text", std::string::npos},
      {"LoneCr", "ab\rcd", 2},
      {"LoneLf", "ab\ncd", 2},
      {"CrLfAtEnd", "ab\r\n", 2},
      {"NulInside", "ab\0cd"s, 2},
      {"NulFirst", "\0ab"s, 0},
      {"EarliestOfSeveral", "abc\n\r\0"s, 3},
      // Other control bytes and Windows-1251 letters end nothing.
      {"OtherControls", "\t\v\f\x1A\x85", std::string::npos},
      {"CyrillicThenCr", "\xCF\xF0\xE8\xE2\xE5\xF2\r", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(findLineBreakOrNul(c.text), c.first);
    // The yes/no answer must agree with whether the search found a position, in every case.
    EXPECT_EQ(holdsLineBreakOrNul(c.text), c.first != std::string::npos);
  }
}

TEST(LineBreaks, ALineEndsAtCrLfOrALoneCrOrLf) {
  const struct {
    const char* label;
    std::string text;
    // end is the first offset past the line's text, and next is where the following line begins.
    std::size_t from, end, next;
  } cases[] = {
      {"Empty", "", 0, 0, 0},
      {"NoBreak", "abc", 0, 3, 3},
      {"CrLf", "ab\r\ncd", 0, 2, 4},
      {"LoneCr", "ab\rcd", 0, 2, 3},
      {"LoneLf", "ab\ncd", 0, 2, 3},
      {"LfCrIsTwoBreaks", "ab\n\rcd", 0, 2, 3},
      {"CrAtTheEnd", "ab\r", 0, 2, 3},
      {"EmptyLineBetween", "a\r\n\r\nb", 3, 3, 5},
      {"FromTheMiddle", "ab\r\ncd\ref", 4, 6, 7},
      {"NulEndsNoLine", "a\0b\nc"s, 0, 3, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Starting from 0 in "ab\r\ncd", end is 2 and next is 4, because CRLF counts as one break. A
    // NUL does not end a line here, unlike in the search above.
    const LineSpan line = lineAt(c.text, c.from);
    EXPECT_EQ(line.end, c.end);
    EXPECT_EQ(line.next, c.next);
  }
}

}  // namespace
}  // namespace platform
