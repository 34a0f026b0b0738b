/*
 * Converts between UTF-8 byte strings, where a lone surrogate keeps its three-byte form, and
 * wchar_t strings that hold one UTF-16 unit each. toWide reads code points with decodeWtf8 and
 * splits those above 0xFFFF into surrogate pairs. fromWide joins adjacent high and low surrogates
 * back into one code point and writes each result through appendUtf8.
 */
#include "platform/WideText.h"

#include "platform/Utf8.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Picks the byte count by range. For example, U+00E9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t c) {
  const auto add = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
  if (c < 0x80) {
    add(c);
  } else if (c < 0x800) {
    add(0xC0 | (c >> 6));
    add(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {  // surrogates too: WTF-8
    add(0xE0 | (c >> 12));
    add(0x80 | ((c >> 6) & 0x3F));
    add(0x80 | (c & 0x3F));
  } else {
    add(0xF0 | (c >> 18));
    add(0x80 | ((c >> 12) & 0x3F));
    add(0x80 | ((c >> 6) & 0x3F));
    add(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::wstring toWide(std::string_view utf8) {
  std::wstring out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = 0;
    const std::size_t length = decodeWtf8(utf8, i, c);
    // A zero length counts as no valid sequence at i. Stepping one byte gives each bad byte its
    // own U+FFFD.
    if (length == 0) {
      out.push_back(static_cast<wchar_t>(kReplacement));
      ++i;
      continue;
    }
    i += length;
    if (c < 0x10000) {
      out.push_back(static_cast<wchar_t>(c));
    } else {
      // For example, U+1F600 leaves 0xF600, giving the units 0xD800+0x3D = 0xD83D and 0xDC00+0x200
      // = 0xDE00.
      c -= 0x10000;
      out.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
    }
  }
  return out;
}

std::string fromWide(std::wstring_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const auto unit = static_cast<char32_t>(utf16[i]);
    // This case can only arise where wchar_t is wider than 16 bits.
    if (unit > 0xFFFF) {
      appendUtf8(out, kReplacement);
    } else if (isHighSurrogate(unit) && i + 1 < utf16.size() &&
               isLowSurrogate(static_cast<char32_t>(utf16[i + 1]))) {
      // The pre-increment consumes the low unit, so the loop's ++i moves past the pair.
      const auto low = static_cast<char32_t>(utf16[++i]);
      appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace platform
