#include "platform/CodePage1251.h"
#include "platform/NameFolding.h"
#include "platform/Utf8.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using platform::decodeUtf8;
using testsupport::hex;

TEST(DecodeUtf8, GivesEachCharacterAndItsLengthUpToTheEdgesOfEveryLength) {
  struct Case {
    std::string bytes;
    std::size_t length;
    char32_t codePoint;
  };
  const Case cases[] = {
      {std::string(1, '\0'), 1, 0x0000},  // NUL is a character too
      {"A", 1, 0x41},
      {"\x7F", 1, 0x7F},
      {"\xC2\x80", 2, 0x80},    // the least of two bytes
      {"\xD0\x9F", 2, 0x041F},  // П
      {"\xDF\xBF", 2, 0x07FF},
      {"\xE0\xA0\x80", 3, 0x0800},  // the least of three bytes
      {"\xE2\x82\xAC", 3, 0x20AC},  // the euro sign
      {"\xED\x9F\xBF", 3, 0xD7FF},  // just below the surrogates
      {"\xEE\x80\x80", 3, 0xE000},  // just above them
      {"\xEF\xBF\xBF", 3, 0xFFFF},
      {"\xF0\x90\x80\x80", 4, 0x10000},   // the least of four bytes
      {"\xF0\x9F\x98\x80", 4, 0x1F600},   // an emoji
      {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},  // the last code point
      {"\xD0\x9F\xD0\x9F", 2, 0x041F},    // one character at a time
      {"\xE2\x82\xAC\x80", 3, 0x20AC},    // a stray byte after it is not part of it
  };
  for (const Case& c : cases) {
    char32_t codePoint = 0xFFFFFFFF;
    EXPECT_EQ(decodeUtf8(c.bytes, 0, codePoint), c.length) << hex(c.bytes);
    EXPECT_EQ(codePoint, c.codePoint) << hex(c.bytes);
  }
}

TEST(DecodeUtf8, RefusesEveryInvalidSequenceAndLeavesTheCodePointAlone) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"continuation byte alone", "\x80"},
      {"last continuation byte alone", "\xBF"},
      {"overlong NUL", std::string("\xC0\x80", 2)},
      {"overlong slash", "\xC0\xAF"},
      {"overlong in two bytes", "\xC1\xBF"},
      {"overlong in three bytes", "\xE0\x9F\xBF"},
      {"overlong in four bytes", "\xF0\x8F\xBF\xBF"},
      {"first surrogate", "\xED\xA0\x80"},
      {"last surrogate", "\xED\xBF\xBF"},
      {"just above U+10FFFF", "\xF4\x90\x80\x80"},
      {"lead byte past U+10FFFF", "\xF5\x80\x80\x80"},
      {"lead of five bytes", "\xF8\x88\x80\x80\x80"},
      {"lead of six bytes", "\xFC\x84\x80\x80\x80\x80"},
      {"0xFE", "\xFE"},
      {"0xFF", "\xFF"},
      {"two bytes cut short", "\xC2"},
      {"three bytes cut short", "\xE2\x82"},
      {"four bytes cut short", "\xF0\x9F\x98"},
      {"second byte no continuation",
       "\xC2"
       "A"},
      {"third byte no continuation",
       "\xE2\x82"
       "A"},
      {"fourth byte a new lead", "\xF0\x9F\x98\xF0"},
      {"continuation cut by NUL", std::string("\xD0\x00", 2)},
  };
  for (const Case& c : cases) {
    char32_t codePoint = 0x2A;
    EXPECT_EQ(decodeUtf8(c.bytes, 0, codePoint), 0u) << c.what << ": " << hex(c.bytes);
    EXPECT_EQ(codePoint, U'\x2A') << c.what;
  }
}

TEST(DecodeUtf8, StartsWhereItIsToldAndNeverReadsPastTheEnd) {
  const std::string text = "a\xD0\x9F\xE2\x82";
  char32_t codePoint = 0;
  EXPECT_EQ(decodeUtf8(text, 1, codePoint), 2u);
  EXPECT_EQ(codePoint, U'\x041F');
  EXPECT_EQ(decodeUtf8(text, 2, codePoint), 0u);  // the middle of a character
  EXPECT_EQ(decodeUtf8(text, 3, codePoint), 0u);  // a character the text cuts short
  // The view ends before bytes that would complete the character.
  const std::string_view cut = std::string_view("\xE2\x82\xAC").substr(0, 2);
  EXPECT_EQ(decodeUtf8(cut, 0, codePoint), 0u);
}

// The conversion and the name folding take the same bytes for characters:
// what the one refuses, the other keeps as stray bytes.
TEST(DecodeUtf8, TheCodePageAndTheNameFoldingAgreeOnWhatIsACharacter) {
  for (const std::string& bytes :
       {std::string("\xC0\xAF"), std::string("\xED\xA0\x80"), std::string("\xF4\x90\x80\x80"),
        std::string("\xE2\x82"), std::string("\x80")}) {
    EXPECT_EQ(platform::utf8ToCp1251(bytes), std::nullopt) << hex(bytes);
    const std::u32string folded = platform::foldedName(bytes);
    ASSERT_EQ(folded.size(), bytes.size()) << hex(bytes);
    for (std::size_t i = 0; i < bytes.size(); ++i)
      EXPECT_EQ(folded[i], platform::kStrayByteBase + static_cast<unsigned char>(bytes[i])) << hex(bytes);
  }
  EXPECT_EQ(platform::utf8ToCp1251("\xD0\x9F"), "\xCF");
  EXPECT_EQ(platform::foldedName("\xD0\x9F"), std::u32string(1, platform::foldCharacter(0x041F)));
}

}  // namespace
