#include "platform/NameFolding.h"

#include "platform/AsciiCase.h"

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
  if (c < 0x80) return asciiLower(c);  // the common case, without a locale call
  if (c >= kStrayByteBase) return c;
  const locale_t l = caseLocale();
  if (!l) return c;
  // Upper first, then lower: letters whose small forms differ but share one
  // capital (final and medial sigma, for instance) end up equal.
  const wint_t upper = towupper_l(static_cast<wint_t>(c), l);
  return static_cast<char32_t>(towlower_l(upper, l));
}

}  // namespace platform
