/*
 * Holds the text forms of settings values. parseInt reads decimal or hex integers. rectText and
 * parseRect turn a Rect into "[l,t,r,b]" and back, falling back to defaults field by field.
 * textLines and linesText split memo text into lines and join it with CR LF. listEntries and
 * listLines map lines to a profile section of a Count key plus Item0, Item1 and so on, and read
 * that section back.
 */
#include "settings/SettingsValues.h"

#include "platform/LineBreaks.h"
#include "platform/PrivateProfile.h"

#include <cstdio>
#include <map>

namespace settings {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

using platform::profile::sameName;

// The cast makes bytes of 128 and above count as high, so only control characters and spaces are
// stripped.
std::string_view trimBelow33(std::string_view s) {
  auto low = [](char c) { return static_cast<unsigned char>(c) < 33; };
  while (!s.empty() && low(s.front())) s.remove_prefix(1);
  while (!s.empty() && low(s.back())) s.remove_suffix(1);
  return s;
}

std::int32_t rectField(std::string_view text, std::int32_t fallback) {
  text = trimBelow33(text);
  // At most 10 characters go on to intOrDefault.
  if (text.size() > 10) text = text.substr(0, 10);
  return intOrDefault(text, fallback);
}

}  // namespace

// Only leading spaces are skipped; any other character, trailing spaces included, gives nullopt.
std::optional<std::int32_t> parseInt(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;

  std::size_t prefix = 0;
  // The prefixes "$", "x", "X" and "0x" mean hex, so "0x10" gives 16.
  if (s[0] == '$' || s[0] == 'x' || s[0] == 'X')
    prefix = 1;
  else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
    prefix = 2;
  if (prefix != 0) {
    s.remove_prefix(prefix);
    if (s.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : s) {
      const int d = hexDigit(c);
      // Checking before the multiply rejects a ninth hex digit. Eight digits wrap into int32, so
      // "$FFFFFFFF" gives -1.
      if (d < 0 || value > 0x0FFFFFFFu) return std::nullopt;
      value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(value);
  }

  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  // The negative limit lets "-2147483648" through, while "2147483648" gives nullopt.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (char c : s) {
    if (!isDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::string rectText(const Rect& r) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "[%d,%d,%d,%d]", static_cast<int>(r.left), static_cast<int>(r.top),
                static_cast<int>(r.right), static_cast<int>(r.bottom));
  // For example, the default bounds give "[200,200,800,600]".
  return buffer;
}

// Any opening bracket is accepted with any closing one, so "(1,2,3,4]" parses.
Rect parseRect(std::string_view t, const Rect& d) {
  Rect r = d;
  if (t.empty()) return r;
  const std::string_view opening = "([{", closing = ")]}";
  if (t.size() >= 2 && opening.find(t.front()) != std::string_view::npos &&
      closing.find(t.back()) != std::string_view::npos)
    t = t.substr(1, t.size() - 2);
  std::int32_t* const commaFields[] = {&r.left, &r.top, &r.right};
  for (std::int32_t* field : commaFields) {
    const std::size_t comma = t.find(',');
    // Parsing stops at the first missing comma, keeping the fields read so far. For example,
    // "[10,20" sets left to 10 and leaves top, right and bottom at their defaults.
    if (comma == std::string_view::npos) return r;
    *field = rectField(t.substr(0, comma), *field);
    t.remove_prefix(comma + 1);
  }
  // bottom takes everything after the third comma.
  r.bottom = rectField(t, r.bottom);
  return r;
}

std::vector<std::string> textLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    const platform::LineSpan line = platform::lineAt(text, pos);
    // Each line is cut to kMaxLineLength characters.
    lines.emplace_back(text.substr(pos, std::min(line.end - pos, kMaxLineLength)));
    // The loop ends once next reaches the end, so a final line break adds no empty line, and empty
    // text gives no lines.
    pos = line.next;
  }
  return lines;
}

std::string linesText(const std::vector<std::string>& lines) {
  std::string text;
  // Every line ends with CR LF, the last one too: ["a","b"] gives "a\r\nb\r\n".
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return text;
}

std::vector<platform::ProfileEntry> listEntries(const std::vector<std::string>& lines) {
  std::vector<platform::ProfileEntry> entries;
  entries.reserve(lines.size() + 1);
  // For example, ["x","y"] gives Count=2, Item0=x and Item1=y.
  entries.push_back({"Count", std::to_string(lines.size())});
  for (std::size_t i = 0; i < lines.size(); ++i) entries.push_back({"Item" + std::to_string(i), lines[i]});
  return entries;
}

std::optional<std::vector<std::string>> listLines(const std::vector<platform::ProfileEntry>& entries) {
  std::int32_t count = -1;
  for (const auto& e : entries) {
    if (sameName(e.key, "Count")) {
      count = intOrDefault(e.value, -1);
      break;
    }
  }
  // A missing or negative Count means the section holds no list.
  if (count < 0) return std::nullopt;

  // Only the items present are looked at: "Item" and the index in plain
  // decimal, as the key for that index is spelled; the first one wins.
  std::map<std::int32_t, const std::string*> items;
  for (const auto& e : entries) {
    std::string_view key = e.key;
    // The key must be "Item" followed by 1 to 10 characters.
    if (key.size() < 5 || key.size() > 14 || !sameName(key.substr(0, 4), "Item")) continue;
    std::string_view digits = key.substr(4);
    // "Item01" is skipped, while "Item0" is kept.
    if (digits.size() > 1 && digits[0] == '0') continue;
    std::int64_t index = 0;
    bool ok = true;
    for (char c : digits) {
      if (!isDigit(c)) {
        ok = false;
        break;
      }
      index = index * 10 + (c - '0');
    }
    // emplace keeps the first entry for an index; indexes at or beyond Count are dropped.
    if (ok && index < count) items.emplace(static_cast<std::int32_t>(index), &e.value);
  }
  std::vector<std::string> lines;
  lines.reserve(items.size());
  // The map orders the lines by index and closes any gaps. For example, Count=3 with only Item0=a
  // and Item2=c gives ["a","c"].
  for (const auto& [index, value] : items)
    if (*value != kMissingItem) lines.push_back(*value);
  return lines;
}

}  // namespace settings
