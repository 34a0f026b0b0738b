/*
 * Checks the settings value conversions against tables of input and expected result. The
 * conversions covered are integer text in decimal or with a $, x or 0x hexadecimal prefix, flags
 * built on it, rectangle text in both directions, splitting text into lines and joining it, and
 * list sections stored as a Count entry plus numbered Item entries. Each failure message quotes
 * the input, so the broken row is named. The rows pin down the 32-bit range, hexadecimal wrapping,
 * trimming, the cut of rectangle fields, and which list keys count.
 */
#include "settings/SettingsValues.h"

#include <gtest/gtest.h>

namespace {

using platform::ProfileEntry;
using settings::Rect;

// Leading blanks are accepted. Leading zeros of any length do not count towards overflow.
// Hexadecimal of up to 32 bits wraps into int32, so $80000000 gives INT32_MIN and $FFFFFFFF gives
// -1.
TEST(IntConversion, AcceptsDecimalAndHexadecimalForms) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  const Case cases[] = {
      {"0", 0},
      {"7", 7},
      {"+7", 7},
      {"-7", -7},
      {"-0", 0},
      {"0007", 7},
      {"   42", 42},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"00000000000000000012", 12},
      {"$ff", 255},
      {"$FF", 255},
      {"x1A", 26},
      {"X1a", 26},
      {"0x10", 16},
      {"0X10", 16},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"0x0000000000FFFFFFFE", -2},
      {"  $0", 0},
  };
  for (const auto& c : cases) {
    auto v = settings::parseInt(c.text);
    ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
  }
}

// These all fail: a sign before a hex prefix, a blank after a sign, any trailing or other leading
// whitespace character, values past int32 (decimal, or above 32 hex bits), non-ASCII digits and
// other notations. intOrDefault then returns the given default, -5.
TEST(IntConversion, RejectsEverythingElse) {
  const char* const cases[] = {
      "",           "   ",         "+",     "-",    "$",    "x",          "0x",          "0X",
      "+$10",       "-$10",        "-0x10", "+ 1",  "- 1",  "2147483648", "-2147483649", "99999999999999999999",
      "$100000000", "0x1FFFFFFFF", "12 ",   "12\t", "\t12", "1.0",        "1e3",         "12a",
      "0x1g",       "$-1",         "0b101", "０",   "١",    "$ 1",        "00x1",        "1,2",
  };
  for (const char* text : cases) {
    EXPECT_FALSE(settings::parseInt(text).has_value()) << '"' << text << '"';
    EXPECT_EQ(settings::intOrDefault(text, -5), -5) << '"' << text << '"';
  }
}

// Any nonzero value in any notation is true and zero is false. Unreadable text such as yes, or the
// empty string, keeps the default.
TEST(IntConversion, FlagsAreAnyNonZeroNumber) {
  EXPECT_TRUE(settings::flagOrDefault("1", false));
  EXPECT_TRUE(settings::flagOrDefault("-3", false));
  EXPECT_TRUE(settings::flagOrDefault("$10", false));
  EXPECT_FALSE(settings::flagOrDefault("0", true));
  EXPECT_FALSE(settings::flagOrDefault("0x0", true));
  EXPECT_TRUE(settings::flagOrDefault("yes", true));
  EXPECT_FALSE(settings::flagOrDefault("", false));
  EXPECT_STREQ(settings::flagText(true), "1");
  EXPECT_STREQ(settings::flagText(false), "0");
}

TEST(RectText, FormatsFourSignedFields) {
  EXPECT_EQ(settings::rectText({200, 200, 800, 600}), "[200,200,800,600]");
  EXPECT_EQ(settings::rectText({-8, -8, 1928, 1048}), "[-8,-8,1928,1048]");
  EXPECT_EQ(settings::rectText({INT32_MIN, 0, INT32_MAX, -1}), "[-2147483648,0,2147483647,-1]");
}

// Only the first three fields need a comma after them; the fourth runs to the end. A bracket is
// stripped only when both ends have one, so "[1,2,3,4" keeps "[1" as a field. Reading stops at the
// first missing comma, but a field that fails keeps its default while later fields are still read.
// Blanks and control characters around a field are trimmed. Each field is cut to ten characters,
// so "-2147483648" is read as -214748364.
TEST(RectReading, FollowsBracketCommaTrimAndCutRules) {
  const Rect d{200, 200, 800, 600};
  struct Case {
    const char* text;
    Rect expected;
  };
  const Case cases[] = {
      {"[200,200,800,600]", {200, 200, 800, 600}},
      {"[1,2,3,4]", {1, 2, 3, 4}},
      {"(10, 20, 630, 340}", {10, 20, 630, 340}},
      {"(10, 20, 30, 40)", {10, 20, 30, 40}},
      {"[5,6]", {5, 200, 800, 600}},  // no comma after the 6: not used
      {"[7]", {200, 200, 800, 600}},
      {"", {200, 200, 800, 600}},
      {"1,2,3,4", {1, 2, 3, 4}},     // brackets are optional
      {"[1,2,3,4", {200, 2, 3, 4}},  // only one end bracketed: "[1" fails
      {"1,2,3,4]", {1, 2, 3, 600}},  // "4]" fails
      {"{-8,-8,1928,1048]", {-8, -8, 1928, 1048}},
      {"[1,2,3]", {1, 2, 800, 600}},    // no third comma: reading stops after Top
      {"[a,2,b,4]", {200, 2, 800, 4}},  // a field that fails keeps the default
      {"[,,,]", {200, 200, 800, 600}},
      {"[1,2,3,4,5]", {1, 2, 3, 600}},  // "4,5" is no number
      {"[\t1\n,\x01"
       "2 ,3, 4\x1F]",
       {1, 2, 3, 4}},
      {"[1 2,2,3,4]", {200, 2, 3, 4}},  // blanks inside a field are no trim
      {"[$10,x20,0x30,0X40]", {16, 32, 48, 64}},
      {"[-2147483648,0,0,0]", {-214748364, 0, 0, 0}},  // cut to 10 characters
      {"[00000000001,0,0,0]", {0, 0, 0, 0}},           // "0000000000"
      {"[12345678901,0,0,0]", {1234567890, 0, 0, 0}},
      {"[1,2,3,\xFF]", {1, 2, 3, 600}},
      {"()", {200, 200, 800, 600}},
      {"(", {200, 200, 800, 600}},
  };
  for (const auto& c : cases) {
    const Rect r = settings::parseRect(c.text, d);
    EXPECT_EQ(r, c.expected) << '"' << c.text << "\" gave " << settings::rectText(r);
  }
}

// For these rectangles every written field is at most ten characters, so the cut never applies and
// reading gives back the same rectangle.
TEST(RectReading, RoundTripsEveryWrittenRectangle) {
  const Rect d{200, 200, 800, 600};
  const Rect rects[] = {{0, 0, 0, 0}, {-100, -50, 500, 400}, {123456789, -123456789, 999999999, -999999999}};
  for (const Rect& r : rects) EXPECT_EQ(settings::parseRect(settings::rectText(r), d), r);
}

// CR LF, a lone LF and a lone CR each end one line, and LF followed by CR counts as two breaks. A
// break at the very end adds no empty line, and blanks inside lines are kept.
TEST(TextLines, CutsAtEveryLineBreakWithoutAFinalEmptyLine) {
  using V = std::vector<std::string>;
  struct Case {
    std::string text;
    V lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"\r\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\r", {"a", ""}},
      {"  x  \r\n", {"  x  "}},
  };
  for (const auto& c : cases) EXPECT_EQ(settings::textLines(c.text), c.lines) << c.text;
}

// Bytes past 4096 in one line are dropped, yet the next line still starts right after the break.
TEST(TextLines, KeepsOnlyTheFirst4096BytesOfALine) {
  const std::string longLine = std::string(4096, 'a') + "bbb";
  const auto lines = settings::textLines(longLine + "\r\nnext");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(4096, 'a'));
  EXPECT_EQ(lines[1], "next");
}

TEST(TextLines, LinesTextEndsEveryLineWithCrLf) {
  EXPECT_EQ(settings::linesText({}), "");
  EXPECT_EQ(settings::linesText({"a", "b"}), "a\r\nb\r\n");
  EXPECT_EQ(settings::linesText({""}), "\r\n");
  // 'a' CR LF 'b' stored and loaded again comes back with a final CR LF.
  EXPECT_EQ(settings::linesText(settings::textLines("a\r\nb")), "a\r\nb\r\n");
}

TEST(ListSection, WritesCountThenNumberedItems) {
  EXPECT_EQ(settings::listEntries({}), (std::vector<ProfileEntry>{{"Count", "0"}}));
  EXPECT_EQ(settings::listEntries({"x", "", "z"}),
            (std::vector<ProfileEntry>{{"Count", "3"}, {"Item0", "x"}, {"Item1", ""}, {"Item2", "z"}}));
}

// listLines gives nullopt only when Count is missing, negative or unreadable. Otherwise it
// collects the present Item entries for 0 up to Count-1, in index order. Key names ignore case,
// the first of duplicate keys wins, and an index must be plain decimal. An item whose value equals
// ff is left out. With Count 2147483647, Item2147483646 is the last index read.
TEST(ListSection, ReadsThePresentItemsBelowCount) {
  using E = std::vector<ProfileEntry>;
  using L = std::optional<std::vector<std::string>>;
  const std::string ff = "\xFF\xFF";
  struct Case {
    const char* what;
    E entries;
    L lines;
  };
  const Case cases[] = {
      {"no section", {}, std::nullopt},
      {"no Count", {{"Item0", "a"}}, std::nullopt},
      {"negative Count", {{"Count", "-1"}, {"Item0", "a"}}, std::nullopt},
      {"unreadable Count", {{"Count", "3x"}, {"Item0", "a"}}, std::nullopt},
      {"Count 0", {{"Count", "0"}, {"Item0", "a"}}, std::vector<std::string>{}},
      {"Count 3, items 0 and 2",
       {{"Count", "3"}, {"Item0", "a"}, {"Item2", "c"}},
       std::vector<std::string>{"a", "c"}},
      {"items beyond Count",
       {{"Count", "2"}, {"Item0", "a"}, {"Item1", "b"}, {"Item2", "c"}},
       std::vector<std::string>{"a", "b"}},
      {"file order does not matter",
       {{"Item1", "b"}, {"Count", "2"}, {"Item0", "a"}},
       std::vector<std::string>{"a", "b"}},
      {"names ignore case", {{"COUNT", "2"}, {"item1", "b"}, {"ITEM0", "a"}}, std::vector<std::string>{"a", "b"}},
      {"first of two keys wins",
       {{"Count", "1"}, {"Count", "0"}, {"Item0", "a"}, {"item0", "b"}},
       std::vector<std::string>{"a"}},
      {"two bytes 255 skipped",
       {{"Count", "3"}, {"Item0", "a"}, {"Item1", ff}, {"Item2", "c"}},
       std::vector<std::string>{"a", "c"}},
      {"other spellings of an index",
       {{"Count", "3"}, {"Item01", "x"}, {"Item+1", "y"}, {"Item 1", "z"}, {"Item1", "b"}},
       std::vector<std::string>{"b"}},
      {"hex Count", {{"Count", "$2"}, {"Item0", "a"}, {"Item1", "b"}}, std::vector<std::string>{"a", "b"}},
      {"empty item kept", {{"Count", "2"}, {"Item0", ""}, {"Item1", "b"}}, std::vector<std::string>{"", "b"}},
      {"huge Count",
       {{"Count", "2147483647"},
        {"Item0", "a"},
        {"Item2147483646", "z"},
        {"Item2147483647", "no"},
        {"Item99999999999", "no"}},
       std::vector<std::string>{"a", "z"}},
  };
  for (const auto& c : cases) EXPECT_EQ(settings::listLines(c.entries), c.lines) << c.what;
}

}  // namespace
