#include "platform/NameFolding.h"

#include "platform/AsciiCase.h"

#include <vector>
#include <windows.h>

namespace platform {
namespace {

constexpr char32_t kUnits = 0x10000;

bool isSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// units through the system's case mapping (LCMAP_UPPERCASE or
// LCMAP_LOWERCASE, no locale's own rules), one unit for one unit. A unit the
// system would map to more or fewer units than one keeps itself. False when
// the system gives no mapping at all.
bool mapCase(DWORD flag, const std::vector<wchar_t>& units, std::vector<wchar_t>& mapped) {
  const int count = static_cast<int>(units.size());
  mapped.assign(units.size(), L'\0');
  if (LCMapStringEx(LOCALE_NAME_INVARIANT, flag, units.data(), count, mapped.data(), count, nullptr, nullptr,
                    0) == count)
    return true;
  bool any = false;
  for (std::size_t i = 0; i < units.size(); ++i) {
    wchar_t one[4];
    const int n = LCMapStringEx(LOCALE_NAME_INVARIANT, flag, &units[i], 1, one, 4, nullptr, nullptr, 0);
    mapped[i] = n == 1 ? one[0] : units[i];
    any = any || n > 0;
  }
  return any;
}

// Windows takes two file names for one when their units have the same
// capitals: each unit folds to the capital the system gives it, written in
// the system's small form of that capital when that small form leads back to
// the same capital (so that Latin, Cyrillic and Greek letters sort as their
// small letters do elsewhere). A capital whose small form belongs to another
// capital (the Kelvin sign's "k") stays the capital, a name of its own.
class FoldTable {
public:
  FoldTable() : fold_(kUnits) {
    std::vector<wchar_t> units(kUnits);
    for (char32_t u = 0; u < kUnits; ++u) units[u] = static_cast<wchar_t>(isSurrogate(u) ? 0 : u);
    std::vector<wchar_t> upper, lower, upperAgain;
    complete_ = mapCase(LCMAP_UPPERCASE, units, upper) && mapCase(LCMAP_LOWERCASE, upper, lower) &&
                mapCase(LCMAP_UPPERCASE, lower, upperAgain);
    for (char32_t u = 0; u < kUnits; ++u) {
      if (isSurrogate(u))
        fold_[u] = static_cast<char16_t>(u);
      else if (!complete_)  // ASCII letters only, as elsewhere without a case mapping
        fold_[u] = static_cast<char16_t>(asciiLower(u));
      else
        fold_[u] = upperAgain[u] == upper[u] ? static_cast<char16_t>(lower[u]) : static_cast<char16_t>(upper[u]);
    }
  }
  char32_t operator()(char32_t unit) const { return fold_[unit]; }
  bool complete() const { return complete_; }

private:
  std::vector<char16_t> fold_;
  bool complete_ = false;
};

const FoldTable& foldTable() {
  static const FoldTable table;
  return table;
}

}  // namespace

bool fullCaseFoldingAvailable() { return foldTable().complete(); }

// Characters past U+FFFF are two units each, which Windows compares as they
// are: they fold to themselves, as stray-byte units do.
char32_t foldCharacter(char32_t c) { return c < kUnits ? foldTable()(c) : c; }

}  // namespace platform
