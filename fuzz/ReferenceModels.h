#pragma once
// Small, obviously correct models of the rules the fuzz targets check. They
// are written step by step, for clarity rather than speed, and share no code
// with the implementation they are compared against. The replacement and the
// text model have theirs in tests/support/ReferenceModel.h, shared with the
// engine tests.

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzmodel {

// Wildcard match by the textbook table: match[i][j] tells whether the first i
// pattern characters match the first j name characters. One row at a time.
inline bool wildcardModel(std::u32string_view pattern, std::u32string_view name) {
  std::vector<char> row(name.size() + 1, 0), next(name.size() + 1, 0);
  row[0] = 1;  // empty pattern, empty name
  for (char32_t pc : pattern) {
    next.assign(name.size() + 1, 0);
    next[0] = pc == U'*' && row[0];
    for (std::size_t j = 1; j <= name.size(); ++j) {
      if (pc == U'*')
        next[j] = row[j] || next[j - 1];  // star takes nothing, or one more character
      else
        next[j] = row[j - 1] && (pc == U'?' || pc == name[j - 1]);
    }
    row.swap(next);
  }
  return row[name.size()] != 0;
}

// The blanks of the profile rules: space, tab, vertical tab, form feed and
// the byte 0x1A.
inline bool profileBlankModel(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; }

inline std::string_view profileTrimModel(std::string_view v) {
  while (!v.empty() && profileBlankModel(v.front())) v.remove_prefix(1);
  while (!v.empty() && profileBlankModel(v.back())) v.remove_suffix(1);
  return v;
}

// A value as the profile reader gives it back: blanks around it dropped,
// then one pair of matching quotes, then cut at a NUL and to 2047.
inline std::string profileReadModel(std::string_view v) {
  v = profileTrimModel(v);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  v = v.substr(0, v.find('\0'));
  return std::string(v.substr(0, 2047));
}

// A profile lookup, one line at a time: lines end at CR LF, CR or LF; a
// header is a line that starts (after blanks) with '[' and holds a ']'
// later; only the first header of the section opens the lines searched, the
// next header of any name closes them; comments start with ';'; the first
// line whose key matches decides: holding '=' it gives the value, without
// '=' (a key with no value) it gives none.
inline std::optional<std::string> profileLookupModel(std::string_view contents, std::string_view section,
                                                     std::string_view key) {
  auto same = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      char x = a[i], y = b[i];
      if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
      if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
      if (x != y) return false;
    }
    return true;
  };
  enum { Before, Inside } state = Before;
  std::size_t i = 0;
  while (i < contents.size()) {
    std::size_t end = i;
    while (end < contents.size() && contents[end] != '\r' && contents[end] != '\n') ++end;
    const std::string_view line = profileTrimModel(contents.substr(i, end - i));
    i = end;
    if (i < contents.size() && contents[i] == '\r') {
      ++i;
      if (i < contents.size() && contents[i] == '\n') ++i;
    } else if (i < contents.size()) {
      ++i;
    }

    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[' && line.find(']') != std::string_view::npos) {
      if (state == Inside) return std::nullopt;  // the first copy ended without the key
      const std::string_view name = profileTrimModel(line.substr(1, line.rfind(']') - 1));
      if (same(name, section)) state = Inside;
      continue;
    }
    if (state != Inside) continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      if (same(line, key)) return std::nullopt;
      continue;
    }
    if (same(profileTrimModel(line.substr(0, eq)), key)) return profileReadModel(line.substr(eq + 1));
  }
  return std::nullopt;
}

// A one-line value as the profile writer stores it: cut before the first CR,
// LF or NUL.
inline std::string_view profileStoredModel(std::string_view v) {
  return v.substr(0, v.find_first_of(std::string_view("\r\n\0", 3)));
}

// The integer conversion through strtoull, once the text has been checked
// to have the exact shape the rules allow.
inline std::optional<std::int32_t> parseIntModel(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  int base = 10;
  bool negative = false;
  if (s.substr(0, 2) == "0x" || s.substr(0, 2) == "0X") {
    base = 16;
    s.remove_prefix(2);
  } else if (s.front() == '$' || s.front() == 'x' || s.front() == 'X') {
    base = 16;
    s.remove_prefix(1);
  } else if (s.front() == '+' || s.front() == '-') {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  for (char c : s) {
    const bool ok =
        base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c));
    if (!ok) return std::nullopt;
  }
  while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
  if (s.size() > (base == 16 ? 8u : 10u)) return std::nullopt;  // out of range whatever the digits
  const unsigned long long magnitude = std::strtoull(std::string(s).c_str(), nullptr, base);
  if (base == 16) return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
  const long long value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

struct RectModel {
  std::int32_t field[4];
};

// The rectangle reading rule, step by step.
inline RectModel parseRectModel(std::string_view t, RectModel d) {
  RectModel r = d;
  if (t.empty()) return r;
  const std::string_view open = "([{", close = ")]}";
  if (open.find(t.front()) != std::string_view::npos && close.find(t.back()) != std::string_view::npos)
    t = t.substr(1, t.size() - 2);
  auto convert = [](std::string_view f, std::int32_t fallback) {
    while (!f.empty() && static_cast<unsigned char>(f.front()) < 33) f.remove_prefix(1);
    while (!f.empty() && static_cast<unsigned char>(f.back()) < 33) f.remove_suffix(1);
    return parseIntModel(f.substr(0, 10)).value_or(fallback);
  };
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = t.find(',');
    if (comma == std::string_view::npos) return r;
    r.field[i] = convert(t.substr(0, comma), d.field[i]);
    t.remove_prefix(comma + 1);
  }
  r.field[3] = convert(t, d.field[3]);
  return r;
}

}  // namespace fuzzmodel
