#include "platform/NameFolding.h"

#include <clocale>
#include <cwctype>
#include <locale.h>
#include <wctype.h>

namespace platform {
namespace {

locale_t caseLocale() {
  // Created once and kept for the life of the process.
  static const locale_t locale = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (!l) l = newlocale(LC_CTYPE_MASK, "C.utf8", static_cast<locale_t>(nullptr));
    return l;
  }();
  return locale;
}

char32_t foldAscii(char32_t c) { return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c; }

// Length of the valid UTF-8 sequence starting at s[i] and its code point, or 0.
// Overlong forms, surrogates and code points above U+10FFFF are not valid.
std::size_t decodeOne(std::string_view s, std::size_t i, char32_t& out) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  std::size_t len;
  char32_t cp;
  char32_t min;
  if (b0 < 0x80) {
    out = b0;
    return 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2; cp = b0 & 0x1F; min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3; cp = b0 & 0x0F; min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4; cp = b0 & 0x07; min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return len;
}

} // namespace

bool fullCaseFoldingAvailable() { return caseLocale() != static_cast<locale_t>(nullptr); }

char32_t foldCharacter(char32_t c) {
  if (c < 0x80) return foldAscii(c);
  if (c >= kStrayByteBase) return c;
  const locale_t l = caseLocale();
  if (!l) return c;
  // Upper first, then lower: letters whose small forms differ but share one
  // capital (final and medial sigma, for instance) end up equal.
  const wint_t upper = towupper_l(static_cast<wint_t>(c), l);
  return static_cast<char32_t>(towlower_l(upper, l));
}

std::u32string foldedName(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {  // the common case, without a locale call
      out.push_back(foldAscii(b));
      ++i;
      continue;
    }
    char32_t cp;
    const std::size_t len = decodeOne(text, i, cp);
    if (len == 0) {
      out.push_back(kStrayByteBase + b);
      ++i;
    } else {
      out.push_back(foldCharacter(cp));
      i += len;
    }
  }
  return out;
}

} // namespace platform
