#pragma once
// How the settings' values are written as text and read back: integers,
// flags, the window rectangle, and the lines of a multi-line field stored as
// a list section. Pure functions.

#include "platform/PrivateProfile.h"
#include "settings/Settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// Leading spaces skipped; then either an optional '+' or '-' and decimal
// digits in -2147483648..2147483647, or a prefix "$", "x", "X", "0x" or "0X"
// and hexadecimal digits (either case, leading zeros allowed) up to FFFFFFFF,
// taken as a 32-bit pattern. No sign before a prefix, nothing left over.
// nullopt when the text is not such a number.
std::optional<std::int32_t> parseInt(std::string_view text);
inline std::int32_t intOrDefault(std::string_view text, std::int32_t defaultValue) {
  return parseInt(text).value_or(defaultValue);
}
// Any non-zero number is true; an unreadable text gives the default.
inline bool flagOrDefault(std::string_view text, bool defaultValue) {
  const auto n = parseInt(text);
  return n ? *n != 0 : defaultValue;
}
inline const char* flagText(bool on) { return on ? "1" : "0"; }

// "[left,top,right,bottom]" in decimal.
std::string rectText(const Rect& r);
// Reads a rectangle text; fields that are missing or unreadable come from
// defaultRect. Brackets of any kind, "(", "[" or "{" first and ")", "]" or
// "}" last, are removed; Left, Top and Right each need a ',' after them (at
// the first one missing, reading stops); each field has the characters below
// 33 removed from both ends and is cut to 10 characters before conversion.
Rect parseRect(std::string_view text, const Rect& defaultRect);

// The lines of a multi-line field's text: cut at CR LF, lone CR and lone LF,
// without a final empty line, each cut to its first kMaxLineLength bytes.
inline constexpr std::size_t kMaxLineLength = 4096;
std::vector<std::string> textLines(std::string_view text);
// The field's text after the lines were appended to an empty field: every
// line followed by CR LF.
std::string linesText(const std::vector<std::string>& lines);

// The value a list item is read with when it is missing: two bytes 255.
inline constexpr std::string_view kMissingItem = "\xFF\xFF";

// A list section as written: Count, then Item0, Item1, ...
std::vector<platform::ProfileEntry> listEntries(const std::vector<std::string>& lines);
// The lines of a list section read from its entries: nullopt when Count is
// missing or negative (the field stays as it is); otherwise, for each index
// below Count, the value of its first "Item<index>" entry unless missing or
// equal to kMissingItem. Time is linear in the number of entries, whatever
// Count says.
std::optional<std::vector<std::string>> listLines(const std::vector<platform::ProfileEntry>& entries);

}  // namespace settings
