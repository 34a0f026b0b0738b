#pragma once
// UTF-8 and UTF-16, the form Windows' wide calls take names in. Inside the
// program a Windows name is UTF-8, an unpaired surrogate kept in the
// three-byte form UTF-8 would give it (WTF-8), so that every UTF-16 name
// comes back from the round trip unit for unit. Plain C++, built on every
// system; each wchar_t holds one UTF-16 unit, also where wchar_t is wider.

#include <string>
#include <string_view>

namespace platform {

// UTF-8 (WTF-8: a surrogate's three-byte form gives that surrogate) as
// UTF-16. A byte that starts no valid sequence becomes one U+FFFD, the
// replacement character, for that byte alone: "a\xFF" gives L"a\uFFFD", and
// a cut-off sequence gives one U+FFFD per byte, so no byte goes without a
// trace. Two surrogates in a row that make a pair give that pair, as the
// four-byte form of its character would.
std::wstring toWide(std::string_view utf8);

// UTF-16 as UTF-8: a surrogate pair gives its four-byte character, a
// surrogate without its partner its three-byte WTF-8 form. A unit above
// 0xFFFF (where wchar_t is wider than 16 bits) is no UTF-16 unit and gives
// U+FFFD. toWide(fromWide(w)) == w for every UTF-16 string w.
std::string fromWide(std::wstring_view utf16);

}  // namespace platform
