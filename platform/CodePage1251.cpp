/*
 * Converts between Windows-1251 bytes, Unicode code points, UTF-8 and UTF-16. A byte's code point
 * is computed directly: ASCII stays as it is, 0xC0 to 0xFF form one run, and 0x80 to 0xBF come
 * from kHigh. The reverse map and the upper-case map are built once, on first use, by running
 * every byte through cp1251ToUnicode and then capitalOf. Both encoders give nothing at the first
 * character that has no byte, never a partial text.
 */
#include "platform/CodePage1251.h"

#include "platform/Utf8.h"

#include <array>

namespace platform {
namespace {

// Code points of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F.
constexpr std::array<char32_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// Capital of a code point, for the letters the code page can hold.
char32_t capitalOf(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0x0430 && c <= 0x044F) return c - 0x20;  // а..я
  if (c >= 0x0450 && c <= 0x045F) return c - 0x50;  // ѐ..џ (ё, ђ, ѓ, є, ѕ, і, ї, ј, љ, њ, ћ, ќ, ў, џ)
  if (c == 0x0491) return 0x0490;                   // ґ
  return c;
}

// In fromUnicode, -1 marks a code point with no byte; upper holds the capital of each byte by
// index.
struct Tables {
  std::array<unsigned char, 256> upper{};
  std::array<int, 0x2200> fromUnicode{};  // every code point of the page is below U+2200
  Tables() {
    fromUnicode.fill(-1);
    for (int b = 0; b < 256; ++b) {
      const char32_t u = cp1251ToUnicode(static_cast<unsigned char>(b));
      if (u < fromUnicode.size()) fromUnicode[u] = b;
    }
    for (int b = 0; b < 256; ++b) {
      const char32_t cap = capitalOf(cp1251ToUnicode(static_cast<unsigned char>(b)));
      // A capital with no byte of its own leaves the byte unchanged; for example 'a' (0x61) gives
      // 'A' (U+0041), so upper[0x61] is 0x41.
      const int back = cap < fromUnicode.size() ? fromUnicode[cap] : -1;
      upper[b] = static_cast<unsigned char>(back >= 0 ? back : b);
    }
  }
};

const Tables& tables() {
  // A function-local static, so the tables are built exactly once, and under C++11 that first
  // build is thread-safe.
  static const Tables t;
  return t;
}

// Writes one, two or three bytes, covering code points below U+10000; for example U+0410 gives
// 0xD0 0x90.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

char32_t cp1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  // A contiguous run, so for example 0xC5 gives U+0415.
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kHigh[byte - 0x80];
}

int unicodeToCp1251(char32_t codePoint) {
  const auto& t = tables().fromUnicode;
  return codePoint < t.size() ? t[codePoint] : -1;
}

unsigned char cp1251Upper(unsigned char byte) { return tables().upper[byte]; }

const unsigned char* cp1251UpperTable() { return tables().upper.data(); }

std::string cp1251ToUtf8(std::string_view text) {
  std::string out;
  // Bytes from 0x80 up take two or three UTF-8 bytes, so the output can outgrow this reservation.
  out.reserve(text.size() * 2);
  for (unsigned char b : text) appendUtf8(out, cp1251ToUnicode(b));
  return out;
}

std::optional<std::string> utf8ToCp1251(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    // A length of 0 means the UTF-8 at i is invalid, and the whole conversion fails.
    const std::size_t len = decodeUtf8(text, i, c);
    if (len == 0) return std::nullopt;
    const int mapped = unicodeToCp1251(c);
    if (mapped < 0) return std::nullopt;
    out.push_back(static_cast<char>(mapped));
    i += len;
  }
  return out;
}

std::optional<std::string> utf16ToCp1251(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char16_t unit : text) {
    // A surrogate is half of a character, so it is refused outright rather than looked up as a
    // code point.
    const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    const int mapped = surrogate ? -1 : unicodeToCp1251(unit);
    if (mapped < 0) return std::nullopt;
    out.push_back(static_cast<char>(mapped));
  }
  return out;
}

}  // namespace platform
