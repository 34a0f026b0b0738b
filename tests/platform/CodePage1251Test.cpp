#include "platform/CodePage1251.h"

#include <gtest/gtest.h>

namespace {

using platform::cp1251ToUtf8;
using platform::cp1251Upper;
using platform::utf8ToCp1251;

TEST(CodePage1251, UpperMapsEveryLowerCaseLetterToItsCapital) {
  struct Case {
    unsigned char lower, upper;
  };
  const Case cases[] = {
      {'a', 'A'},
      {'z', 'Z'},
      {0xE0, 0xC0} /* а А */,
      {0xFF, 0xDF} /* я Я */,
      {0xB8, 0xA8} /* ё Ё */,
      {0xBF, 0xAF} /* ї Ї */,
      {0xBA, 0xAA} /* є Є */,
      {0xB3, 0xB2} /* і І */,
      {0xB4, 0xA5} /* ґ Ґ */,
      {0xA2, 0xA1} /* ў Ў */,
      {0x90, 0x80} /* ђ Ђ */,
      {0x83, 0x81} /* ѓ Ѓ */,
      {0x9A, 0x8A} /* љ Љ */,
      {0x9C, 0x8C} /* њ Њ */,
      {0x9D, 0x8D} /* ќ Ќ */,
      {0x9E, 0x8E} /* ћ Ћ */,
      {0x9F, 0x8F} /* џ Џ */,
      {0xBC, 0xA3} /* ј Ј */,
      {0xBE, 0xBD} /* ѕ Ѕ */,
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp1251Upper(c.lower), c.upper) << std::hex << int(c.lower);
    EXPECT_EQ(cp1251Upper(c.upper), c.upper) << std::hex << int(c.upper);
  }
}

TEST(CodePage1251, UpperLeavesEveryOtherByteAlone) {
  int changed = 0;
  for (int b = 0; b < 256; ++b) {
    const unsigned char u = cp1251Upper(static_cast<unsigned char>(b));
    if (u != b) {
      ++changed;
      // A capital never maps further.
      EXPECT_EQ(cp1251Upper(u), u) << b;
    }
  }
  // 26 Latin, 32 Russian, and the 15 further Cyrillic small letters of the page.
  EXPECT_EQ(changed, 26 + 32 + 15);
  EXPECT_EQ(cp1251Upper(0xB5), 0xB5);  // micro sign has no capital in the page
  EXPECT_EQ(cp1251Upper(0x00), 0x00);
}

TEST(CodePage1251, RoundTripsThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8(all)), all);
  EXPECT_EQ(cp1251ToUtf8("\xCF\xF0\xE8\xE2\xE5\xF2"), "Привет");
  EXPECT_EQ(utf8ToCp1251(""), "");
}

TEST(CodePage1251, EveryByteHasItsOwnCharacter) {
  // No two bytes share a character, so a text converts back to the very bytes.
  for (int b = 0; b < 256; ++b) {
    const char32_t c = platform::cp1251ToUnicode(static_cast<unsigned char>(b));
    EXPECT_EQ(platform::unicodeToCp1251(c), b) << b;
  }
}

TEST(CodePage1251, TextTheCodePageCannotHoldGivesNothingAndNoStandIn) {
  struct Case {
    const char* what;
    std::string utf8;
  };
  const Case refused[] = {
      {"CJK character", "\xE4\xB8\xAD"},
      {"arrow between letters",
       "a\xE2\x86\x92"
       "b"},
      {"emoji (four bytes)", "\xF0\x9F\x98\x80"},
      {"Latin letter with accent", "caf\xC3\xA9"},
      {"not UTF-8 at all", "x\xFFy"},
      {"overlong form", "\xC0\xAF"},
      {"cut short", "\xD0"},
      {"surrogate", "\xED\xA0\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
  };
  for (const auto& c : refused) EXPECT_EQ(utf8ToCp1251(c.utf8), std::nullopt) << c.what;

  EXPECT_EQ(utf8ToCp1251("a\xE2\x82\xAC"
                         "b"),
            "a\x88"
            "b");                     // the euro sign is in the page
  EXPECT_EQ(utf8ToCp1251("?"), "?");  // a question mark is just itself
}

}  // namespace
