/*
 * Holds the rules for the main window's text fields: which characters a field takes, its text as
 * Windows-1251 bytes, how many inserted characters a limited field must drop, and how a memo's
 * text becomes one line or CR LF lines. InsertionLimit compares each edit with the text given to
 * remember().
 */
#include "window/FieldText.h"

#include "platform/CodePage1251.h"
#include "platform/LineBreaks.h"
#include "settings/SettingsValues.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace window {

bool fieldTakes(char32_t c) { return c != 0 && platform::unicodeToCp1251(c) >= 0; }

bool fieldTakes(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t unit) {
    // A surrogate half can never map to Windows-1251, so it is refused before it is checked as a
    // character.
    const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    return !surrogate && fieldTakes(static_cast<char32_t>(unit));
  });
}

std::string fieldBytes(std::u16string_view text) {
  if (std::optional<std::string> bytes = platform::utf16ToCp1251(text)) return *std::move(bytes);
  throw std::runtime_error("The text holds a character that Windows-1251 cannot hold");
}

void InsertionLimit::remember(std::u16string_view text, std::size_t selectionLength) {
  previous_.assign(text);
  selectionLength_ = selectionLength;
}

std::size_t InsertionLimit::excess(std::u16string_view text, std::size_t cursor) const {
  if (aside_) return 0;
  // The text after an insertion at the cursor: what the field kept of the
  // previous text (all of it but the selection), with the inserted
  // characters right before the cursor.
  using Signed = std::ptrdiff_t;
  const std::u16string_view previous = previous_;
  const Signed size = static_cast<Signed>(text.size());
  const Signed pos = static_cast<Signed>(cursor);
  // Example: with previous "abc", no selection and a limit of 4, pasting "xyz" at the end gives
  // text "abcxyz" and cursor 6. That makes kept 3, inserted 3 and start 3. The prefix "abc" and
  // the empty suffix both match the previous text.
  const Signed kept = static_cast<Signed>(previous.size()) - static_cast<Signed>(selectionLength_);
  const Signed inserted = size - kept;
  const Signed start = pos - inserted;
  if (inserted <= 0 || start < 0 || pos > size) return 0;
  const Signed after = size - pos;
  if (text.substr(0, static_cast<std::size_t>(start)) != previous.substr(0, static_cast<std::size_t>(start)) ||
      after > static_cast<Signed>(previous.size()) ||
      text.substr(static_cast<std::size_t>(pos)) !=
          previous.substr(previous.size() - static_cast<std::size_t>(after)))
    return 0;  // not an insertion: taken as it is
  // In the same example, room is 4 - 3 = 1, so 2 of the 3 pasted characters must go. When kept
  // already exceeds the limit, room is 0 and the whole insertion goes.
  const Signed room = std::max<Signed>(0, static_cast<Signed>(limit_) - kept);
  return inserted > room ? static_cast<std::size_t>(inserted - room) : 0;
}

std::string firstLine(std::string_view memoText) {
  const std::size_t end = platform::lineAt(memoText, 0).end;
  // The field keeps whichever comes first: the end of the first line, before its break, or
  // kMaxLineLength.
  return std::string(memoText.substr(0, std::min(end, settings::kMaxLineLength)));
}

std::string crLfText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const platform::LineSpan line = platform::lineAt(text, pos);
    out.append(text.substr(pos, line.end - pos));
    // A line that has a break gets CR LF, whatever break it had, so "a\rb\n" becomes "a\r\nb\r\n".
    // A last line with no break gets none.
    if (line.next != line.end) out.append("\r\n");
    pos = line.next;
  }
  return out;
}

}  // namespace window
