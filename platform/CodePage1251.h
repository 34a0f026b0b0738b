#pragma once
// Windows-1251, the single-byte code page every text of the program is kept in.
// Plain C++: no toolkit types, so the engine and the settings can use it.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The Unicode code point of a Windows-1251 byte. The one byte the code page
// leaves undefined (0x98) maps to U+0098, as the Windows conversion does.
char32_t cp1251ToUnicode(unsigned char byte);

// The Windows-1251 byte of a code point, or -1 when the code page has none.
int unicodeToCp1251(char32_t codePoint);

// Upper-case mapping of the code page: Latin a-z and every Cyrillic small
// letter the code page holds map to their capitals; every other byte maps to
// itself. The mapping keeps the length, byte for byte.
unsigned char cp1251Upper(unsigned char byte);

// The whole 256-entry upper-case table (index: byte, value: its capital).
const unsigned char* cp1251UpperTable();

// Conversions at the boundary to UTF-8 (widgets, file names for display).
std::string cp1251ToUtf8(std::string_view text);
// Exact: nothing when the text is not UTF-8 or holds a character the code
// page cannot hold (nothing is ever put in its place).
std::optional<std::string> utf8ToCp1251(std::string_view text);
// The same for UTF-16 text, one byte per unit: nothing when a unit is a
// surrogate (half of a character beyond the code page's reach) or a
// character the code page lacks.
std::optional<std::string> utf16ToCp1251(std::u16string_view text);

}  // namespace platform
