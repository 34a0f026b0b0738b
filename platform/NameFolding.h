#pragma once
// Letter case folding of file names and masks. A name is taken as UTF-8 where
// it is valid UTF-8; every byte that is not part of a valid UTF-8 sequence is a
// character of its own that folds to itself and equals only the same byte.

#include <string>
#include <string_view>

namespace platform {

// Stray (non-UTF-8) byte b is kept as the unit kStrayByteBase + b, above every
// Unicode code point, so it can never equal a decoded character.
inline constexpr char32_t kStrayByteBase = 0x110000;

// The characters of text, each folded so that two names equal ignoring letter
// case give the same sequence. On Linux: the upper-case mapping, then the
// lower-case mapping, of the C.UTF-8 locale (ASCII only when that locale is
// missing). On Windows: as the system folds file names, from the system's own
// case mapping (LCMapStringEx, invariant): names fold alike exactly when
// Windows takes them for one name; each character becomes its capital,
// written in its small form where that small form has no other capital, and
// characters past U+FFFF fold to themselves.
std::u32string foldedName(std::string_view text);

// One code point folded as above; stray-byte units come back unchanged.
char32_t foldCharacter(char32_t c);

// True when the case mapping is the full Unicode one (C.UTF-8 available; on
// Windows the system's mapping answered), false when it fell back to ASCII
// letters only.
bool fullCaseFoldingAvailable();

}  // namespace platform
