/*
 * Tests the conversion between UTF-8 (WTF-8, which also gives lone surrogates their three-byte
 * form) and UTF-16 units, and the WTF-8 decoder under it. A table of pairs is checked in both
 * directions, bytes that start no character are checked to become U+FFFD one byte at a time, and
 * two encoded surrogates that form a pair are checked to join. Every short string built from the
 * edges of each UTF-16 range must survive a round trip, and a brute-force loop over lead bytes
 * compares decodeWtf8 with decodeUtf8 case by case.
 */
#include "platform/Utf8.h"
#include "platform/WideText.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::fromWide;
using platform::toWide;
using testsupport::hex;

// UTF-16 units as decimal numbers, for failure messages.
std::string hex(std::wstring_view units) {
  // Overloads the imported hex for wide strings, so the same name prints both the UTF-8 bytes and
  // the UTF-16 units in a failure message.
  std::string out;
  for (const wchar_t u : units) out += std::to_string(static_cast<unsigned long>(u)) + ' ';
  return out;
}

// Builds a wide string from plain numbers, so lone surrogates such as 0xD800, which a wide literal
// cannot always hold, can be written in the tables.
std::wstring units(std::initializer_list<unsigned> list) {
  std::wstring out;
  for (const unsigned u : list) out.push_back(static_cast<wchar_t>(u));
  return out;
}

// Both directions: UTF-8 (WTF-8) bytes and the UTF-16 units they stand for.
struct Pair {
  const char* what;
  std::string bytes;
  std::wstring utf16;
};

// Each entry must hold in both directions, so the lone-surrogate entries fix the exact three-byte
// form that fromWide writes for an unpaired unit.
const Pair kPairs[] = {
    {"empty", "", units({})},
    {"ASCII", "C:\\Texts\\a.txt",
     units({'C', ':', '\\', 'T', 'e', 'x', 't', 's', '\\', 'a', '.', 't', 'x', 't'})},
    {"NUL inside", std::string("a\0b", 3), units({'a', 0, 'b'})},
    {"Cyrillic", "\xD0\x9F\xD1\x91", units({0x041F, 0x0451})},
    {"Greek", "\xCE\xA3\xCE\xB1", units({0x03A3, 0x03B1})},
    {"Chinese", "\xE4\xB8\xAD\xE6\x96\x87", units({0x4E2D, 0x6587})},
    {"last before the surrogates", "\xED\x9F\xBF", units({0xD7FF})},
    {"first after them", "\xEE\x80\x80", units({0xE000})},
    {"last of the BMP", "\xEF\xBF\xBF", units({0xFFFF})},
    {"first past the BMP", "\xF0\x90\x80\x80", units({0xD800, 0xDC00})},
    {"an emoji", "\xF0\x9F\x98\x80", units({0xD83D, 0xDE00})},
    {"last code point", "\xF4\x8F\xBF\xBF", units({0xDBFF, 0xDFFF})},
    {"lone high surrogate", "a\xED\xA0\x80z", units({'a', 0xD800, 'z'})},
    {"lone high surrogate at the end", "a\xED\xAF\xBF", units({'a', 0xDBFF})},
    {"lone low surrogate", "\xED\xB0\x80z", units({0xDC00, 'z'})},
    {"last low surrogate", "\xED\xBF\xBF", units({0xDFFF})},
    {"low before high: two lone ones", "\xED\xB0\x80\xED\xA0\x80", units({0xDC00, 0xD800})},
    {"high, other, low", "\xED\xA0\x80-\xED\xB0\x80", units({0xD800, '-', 0xDC00})},
};

TEST(WideText, ConvertsBothWaysUnitForUnit) {
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(toWide(p.bytes), p.utf16) << hex(toWide(p.bytes));
    EXPECT_EQ(fromWide(p.utf16), p.bytes) << hex(fromWide(p.utf16));
  }
}

TEST(WideText, EveryByteThatStartsNoCharacterBecomesOneReplacementCharacter) {
  // Each case counts one U+FFFD per byte, not per broken sequence: in "\xE2\x82z" the lead fails,
  // then 0x82 alone fails, and 'z' is kept.
  constexpr unsigned r = 0xFFFD;
  const struct {
    const char* what;
    std::string bytes;
    std::wstring utf16;
  } cases[] = {
      {"byte 0xFF", "a\xFF", units({'a', r})},
      {"continuation byte alone", "\x80z", units({r, 'z'})},
      {"two bytes cut short", "\xC3", units({r})},
      {"three bytes cut short", "\xE2\x82z", units({r, r, 'z'})},
      {"four bytes cut short at the end", "\xF0\x9F\x98", units({r, r, r})},
      {"overlong slash", "\xC0\xAF", units({r, r})},
      {"past U+10FFFF", "\xF4\x90\x80\x80", units({r, r, r, r})},
      {"surrogate cut short", "\xED\xA0", units({r, r})},
      {"Windows-1251 text", "\xCF\xF0\xE8", units({r, r, r})},
      {"a valid character after a stray byte", "\xFF\xD0\x9F", units({r, 0x041F})},
  };
  for (const auto& c : cases) EXPECT_EQ(toWide(c.bytes), c.utf16) << c.what << ": " << hex(toWide(c.bytes));
}

// A pair written as two three-byte surrogates becomes the pair, and so the
// character's own four-byte form on the way back.
TEST(WideText, TwoSurrogatesInARowThatMakeAPairGiveThePair) {
  // The two three-byte surrogates become one pair of units here, and fromWide then writes the pair
  // as a single four-byte character, not as the six bytes it was read from.
  EXPECT_EQ(toWide("\xED\xA0\xBD\xED\xB8\x80"), units({0xD83D, 0xDE00}));
  EXPECT_EQ(fromWide(toWide("\xED\xA0\xBD\xED\xB8\x80")), "\xF0\x9F\x98\x80");
}

// Every string of up to three units drawn from the edges of each range
// comes back from UTF-8 exactly, and its UTF-8 is WTF-8 from start to end.
TEST(WideText, EveryUtf16StringSurvivesTheRoundTrip) {
  // Fifteen edges, so the strings number 1 + 15 + 225 + 3375 = 3616.
  const std::vector<unsigned> edges = {0,      'a',    0x7F,   0x80,   0x7FF,  0x800,  0xD7FF, 0xD800,
                                       0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFD, 0xFFFE, 0xFFFF};
  std::vector<std::wstring> strings = {L""};
  // Each pass extends only the strings one unit shorter than its length. The new strings go into a
  // separate vector and are appended afterwards, because pushing into strings while iterating it
  // would invalidate the loop.
  for (int length = 1; length <= 3; ++length) {
    std::vector<std::wstring> longer;
    for (const std::wstring& s : strings)
      if (s.size() == static_cast<std::size_t>(length - 1))
        for (const unsigned e : edges) longer.push_back(s + static_cast<wchar_t>(e));
    strings.insert(strings.end(), longer.begin(), longer.end());
  }
  for (const std::wstring& w : strings) {
    const std::string utf8 = fromWide(w);
    ASSERT_EQ(toWide(utf8), w) << hex(w) << "-> " << hex(utf8);
    // A step of zero means decodeWtf8 found no character at i, so the ASSERT ends the test rather
    // than looping for ever.
    for (std::size_t i = 0; i < utf8.size();) {
      char32_t c = 0;
      const std::size_t length = platform::decodeWtf8(utf8, i, c);
      ASSERT_GT(length, 0u) << hex(utf8);
      i += length;
    }
  }
}

// WTF-8 takes exactly what UTF-8 takes, and the three-byte surrogates
// besides: every sequence of one lead byte and two further bytes.
TEST(DecodeWtf8, AcceptsWhatUtf8AcceptsAndTheSurrogatesBesides) {
  // The fourth byte is always 0x80, so a four-byte lead followed by valid second and third bytes
  // can complete. The loops cover 128 × 256 × 256 sequences, and the first failing ASSERT returns
  // from the test.
  std::string bytes(4, '\0');
  for (unsigned lead = 0x80; lead <= 0xFF; ++lead)
    for (unsigned second = 0; second <= 0xFF; ++second)
      for (unsigned third = 0; third <= 0xFF; ++third) {
        bytes[0] = static_cast<char>(lead);
        bytes[1] = static_cast<char>(second);
        bytes[2] = static_cast<char>(third);
        bytes[3] = '\x80';
        char32_t utf8 = 0x2A, wtf8 = 0x2A;
        const std::size_t utf8Length = platform::decodeUtf8(bytes, 0, utf8);
        const std::size_t wtf8Length = platform::decodeWtf8(bytes, 0, wtf8);
        // Only lead 0xED with a second byte from 0xA0 to 0xBF and a continuation third byte
        // encodes a surrogate; any other sequence must decode the same in both decoders.
        const bool surrogate = lead == 0xED && second >= 0xA0 && second <= 0xBF && (third & 0xC0) == 0x80;
        if (surrogate) {
          ASSERT_EQ(utf8Length, 0u) << hex(bytes);
          ASSERT_EQ(wtf8Length, 3u) << hex(bytes);
          // For example, ED A0 80 gives 0xD000 + (0x20 << 6) + 0 = 0xD800, and ED BF BF gives
          // 0xD000 + 0xFC0 + 0x3F = 0xDFFF.
          ASSERT_EQ(wtf8, 0xD000 + ((second & 0x3Fu) << 6) + (third & 0x3Fu)) << hex(bytes);
        } else {
          ASSERT_EQ(wtf8Length, utf8Length) << hex(bytes);
          ASSERT_EQ(wtf8, utf8) << hex(bytes);
        }
      }
  // Cut short by the end of the text, a surrogate is no character.
  char32_t c = 0;
  // The view keeps only the first two bytes, so the decoder must stop at the view's end even
  // though a third byte follows in memory.
  EXPECT_EQ(platform::decodeWtf8(std::string_view("\xED\xA0\x80").substr(0, 2), 0, c), 0u);
}

}  // namespace
