#include "platform/NameFolding.h"

#include "platform/AsciiCase.h"
#include "platform/Utf8.h"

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

}  // namespace

bool fullCaseFoldingAvailable() { return caseLocale() != static_cast<locale_t>(nullptr); }

char32_t foldCharacter(char32_t c) {
  if (c < 0x80) return asciiLower(c);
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
      out.push_back(asciiLower(static_cast<char32_t>(b)));
      ++i;
      continue;
    }
    char32_t cp;
    const std::size_t len = decodeUtf8(text, i, cp);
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

}  // namespace platform
