#include "platform/PrivateProfile.h"

#include "platform/AsciiCase.h"
#include "platform/FileTransfer.h"
#include "platform/LineBreaks.h"

#include <unordered_set>

namespace platform {

namespace {

// Space, tab, vertical tab, form feed and the DOS end-of-file byte 0x1A.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; }

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

using profile::sameName;

enum class Kind { Blank, Comment, Header, Entry };

struct Line {
  std::size_t begin = 0;  // first byte of the line
  std::size_t end = 0;    // first byte of its line break (or the end of the contents)
  std::size_t next = 0;   // first byte of the following line
  Kind kind = Kind::Blank;
  std::string_view name;  // header: section name; entry: key
  bool hasValue = false;  // entry: holds '='
  std::string_view rawValue;
};

// Splits contents into classified lines. Linear in the size of contents.
std::vector<Line> parseLines(std::string_view contents) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < contents.size()) {
    Line line;
    line.begin = pos;
    const LineSpan span = lineAt(contents, pos);
    line.end = span.end;
    line.next = span.next;
    std::string_view text = contents.substr(line.begin, line.end - line.begin);
    std::string_view body = trimBlanks(text);
    // A '[' without a ']' after it opens no section: the line is an entry.
    const std::size_t close = body.empty() || body.front() != '[' ? std::string_view::npos : body.rfind(']');
    if (body.empty()) {
      line.kind = Kind::Blank;
    } else if (body.front() == ';') {
      line.kind = Kind::Comment;
    } else if (close != std::string_view::npos) {
      line.kind = Kind::Header;
      line.name = trimBlanks(body.substr(1, close - 1));
    } else {
      line.kind = Kind::Entry;
      std::size_t eq = body.find('=');
      if (eq == std::string_view::npos) {
        line.name = body;
      } else {
        line.name = trimBlanks(body.substr(0, eq));
        line.hasValue = true;
        line.rawValue = body.substr(eq + 1);
      }
    }
    lines.push_back(line);
    pos = line.next;
  }
  return lines;
}

// The lines of the first occurrence of a section: its header is
// lines[header], its own lines run from header + 1 up to end (the next
// header or the end of the file).
struct SectionSpan {
  bool found = false;
  std::size_t header = 0;
  std::size_t end = 0;
};

SectionSpan firstOccurrence(const std::vector<Line>& lines, std::string_view section) {
  SectionSpan span;
  std::size_t i = 0;
  while (i < lines.size() && !(lines[i].kind == Kind::Header && sameName(lines[i].name, section))) ++i;
  if (i == lines.size()) return span;
  span.found = true;
  span.header = i;
  span.end = i + 1;
  while (span.end < lines.size() && lines[span.end].kind != Kind::Header) ++span.end;
  return span;
}

std::string readValue(std::string_view raw) {
  std::string_view v = trimBlanks(raw);
  if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\''))
    v = v.substr(1, v.size() - 2);
  std::size_t nul = v.find('\0');
  if (nul != std::string_view::npos) v = v.substr(0, nul);
  if (v.size() > kProfileValueMax) v = v.substr(0, kProfileValueMax);
  return std::string(v);
}

// The part of a value that fits on one line.
std::string_view storableValue(std::string_view value) {
  const std::size_t cut = findLineBreakOrNul(value);
  return cut == std::string_view::npos ? value : value.substr(0, cut);
}

bool storableSection(std::string_view section) {
  return !section.empty() && !holdsLineBreakOrNul(section) && section.find(']') == std::string_view::npos &&
         trimBlanks(section) == section;
}

bool storableKey(std::string_view key) {
  return !key.empty() && !holdsLineBreakOrNul(key) && key.find('=') == std::string_view::npos &&
         trimBlanks(key) == key && key.front() != ';' && key.front() != '[';
}

std::string keyLine(std::string_view key, std::string_view value) {
  std::string s;
  s.reserve(key.size() + value.size() + 3);
  s.append(key).append("=").append(storableValue(value)).append("\r\n");
  return s;
}

void endWithLineBreak(std::string& contents) {
  if (!contents.empty() && contents.back() != '\n' && contents.back() != '\r') contents += "\r\n";
}

}  // namespace

namespace profile {

bool findValue(std::string_view contents, std::string_view section, std::string_view key, std::string& value) {
  const std::vector<Line> lines = parseLines(contents);
  const SectionSpan span = firstOccurrence(lines, section);
  if (!span.found) return false;
  // The key's first entry decides, a line without '=' included: that one
  // has no value, and the entries of the key below it are never reached.
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    const Line& line = lines[i];
    if (line.kind != Kind::Entry || !sameName(line.name, key)) continue;
    if (!line.hasValue) return false;
    value = readValue(line.rawValue);
    return true;
  }
  return false;
}

std::vector<ProfileEntry> sectionEntries(std::string_view contents, std::string_view section) {
  const std::vector<Line> lines = parseLines(contents);
  const SectionSpan span = firstOccurrence(lines, section);
  std::vector<ProfileEntry> entries;
  if (!span.found) return entries;
  // Keys met so far, and those whose first entry has no value: a lookup of
  // such a key gives the default, so none of its entries is listed.
  std::unordered_set<std::string> seen, hidden;
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    const Line& line = lines[i];
    if (line.kind != Kind::Entry) continue;
    std::string folded = asciiLower(line.name);
    if (!line.hasValue) {
      if (seen.insert(folded).second) hidden.insert(std::move(folded));
      continue;
    }
    if (hidden.count(folded) != 0) continue;
    seen.insert(std::move(folded));
    entries.push_back({std::string(line.name), readValue(line.rawValue)});
  }
  return entries;
}

bool setValue(std::string& contents, std::string_view section, std::string_view key, std::string_view value) {
  if (!storableSection(section) || !storableKey(key)) return false;
  const std::vector<Line> lines = parseLines(contents);
  const SectionSpan span = firstOccurrence(lines, section);

  if (!span.found) {
    // A new section at the end of the file.
    endWithLineBreak(contents);
    contents.append("[").append(section).append("]\r\n").append(keyLine(key, value));
    return true;
  }

  // The key's first entry in the section's first occurrence, the one a
  // lookup finds, is replaced in place, also when it is a line without '=';
  // later occurrences are never looked at.
  std::size_t after = span.header;
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    const Line& line = lines[i];
    if (line.kind != Kind::Entry) continue;
    if (sameName(line.name, key)) {
      contents.replace(line.begin, line.next - line.begin, keyLine(key, value));
      return true;
    }
    after = i;
  }

  // Otherwise it goes after the last entry of that occurrence.
  const Line& last = lines[after];
  std::string insert = keyLine(key, value);
  if (last.next == last.end) insert.insert(0, "\r\n");  // the file's last line, without a break
  contents.insert(last.next, insert);
  return true;
}

void removeSection(std::string& contents, std::string_view section) {
  const std::vector<Line> lines = parseLines(contents);
  std::string kept;
  kept.reserve(contents.size());
  bool inside = false;
  for (const Line& line : lines) {
    if (line.kind == Kind::Header) inside = sameName(line.name, section);
    const bool drop = inside && (line.kind == Kind::Header || line.kind == Kind::Entry);
    if (!drop) kept.append(contents, line.begin, line.next - line.begin);
  }
  contents = std::move(kept);
}

bool replaceSection(std::string& contents, std::string_view section, const std::vector<ProfileEntry>& entries) {
  if (!storableSection(section)) return false;
  for (const ProfileEntry& e : entries)
    if (!storableKey(e.key)) return false;
  removeSection(contents, section);
  if (entries.empty()) return true;
  // With every occurrence gone, the first write adds the section at the end of
  // the file and each further one goes after it: all of it is one block.
  endWithLineBreak(contents);
  contents.append("[").append(section).append("]\r\n");
  for (const ProfileEntry& e : entries) contents += keyLine(e.key, e.value);
  return true;
}

}  // namespace profile

namespace {

// Reads the file for a change: a missing file is empty; one that exists but
// cannot be read is not overwritten.
bool contentsForChange(const std::string& path, std::string& contents) {
  SystemError error = 0;
  switch (readWholeFile(path, contents, error, {OpenFor::ReadingShared})) {
    case ReadResult::Read:
      return true;
    case ReadResult::Missing:
      contents.clear();
      return true;
    case ReadResult::Failed:
      break;
  }
  return false;
}

}  // namespace

std::string PrivateProfile::contents() const {
  std::string contents;
  SystemError error = 0;
  if (readWholeFile(path_, contents, error, {OpenFor::ReadingShared}) != ReadResult::Read) contents.clear();
  return contents;
}

std::string PrivateProfile::readString(std::string_view section, std::string_view key,
                                       std::string_view defaultValue) const {
  std::string value;
  if (profile::findValue(contents(), section, key, value)) return value;
  return std::string(defaultValue);
}

std::vector<ProfileEntry> PrivateProfile::readSection(std::string_view section) const {
  return profile::sectionEntries(contents(), section);
}

bool PrivateProfile::writeString(std::string_view section, std::string_view key, std::string_view value) const {
  std::string contents;
  return contentsForChange(path_, contents) && profile::setValue(contents, section, key, value) &&
         replaceWholeFile(path_, contents);
}

bool PrivateProfile::deleteSection(std::string_view section) const {
  std::string contents;
  if (!contentsForChange(path_, contents)) return false;
  profile::removeSection(contents, section);
  return replaceWholeFile(path_, contents);
}

bool PrivateProfile::replaceSection(std::string_view section, const std::vector<ProfileEntry>& entries) const {
  std::string contents;
  return contentsForChange(path_, contents) && profile::replaceSection(contents, section, entries) &&
         replaceWholeFile(path_, contents);
}

bool profile::sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

bool PrivateProfile::readForChange(std::string& contents) const { return contentsForChange(path_, contents); }

bool PrivateProfile::writeWhole(const std::string& contents) const { return replaceWholeFile(path_, contents); }

}  // namespace platform
