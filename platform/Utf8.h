#pragma once
// Decoding UTF-8 one character at a time: the one rule for what is a
// character, shared by the Windows-1251 conversion and the folding of file
// names; and WTF-8, the same with lone surrogates, for Windows file names.
// Plain C++, no library of its own.

#include <cstddef>
#include <string_view>

namespace platform {

// The character that starts at text[at]: sets codePoint and gives its length
// in bytes (1 to 4). Gives 0, and leaves codePoint as it was, when no valid
// character starts there: a continuation byte, a byte no character starts
// with (0xC0, 0xC1, 0xF5 to 0xFF), a sequence cut short by the end of text or
// by a byte that does not continue it, an overlong form, a surrogate
// (U+D800 to U+DFFF) or a value above U+10FFFF. A NUL byte is a character.
// at must lie inside text.
constexpr std::size_t decodeUtf8(std::string_view text, std::size_t at, char32_t& codePoint) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t value = 0;
  char32_t least = 0;  // the smallest value of this length: below it the form is overlong
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    least = 0x10000;
  } else {
    return 0;
  }
  if (length > text.size() - at) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = byte(at + k);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  codePoint = value;
  return length;
}

// As decodeUtf8, and also takes the three-byte form of a surrogate (ED A0 80
// to ED BF BF, U+D800 to U+DFFF) as a character: WTF-8, the form a UTF-16
// name with an unpaired surrogate has in the program. Everything decodeUtf8
// refuses but these sequences is refused here too.
constexpr std::size_t decodeWtf8(std::string_view text, std::size_t at, char32_t& codePoint) {
  if (const std::size_t length = decodeUtf8(text, at, codePoint)) return length;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  if (byte(at) != 0xED || text.size() - at < 3) return 0;
  const unsigned char second = byte(at + 1), third = byte(at + 2);
  if (second < 0xA0 || second > 0xBF || (third & 0xC0) != 0x80) return 0;
  codePoint = 0xD000 | static_cast<char32_t>((second & 0x3F) << 6) | (third & 0x3F);
  return 3;
}

}  // namespace platform
