#pragma once
// Private-profile (INI) files: named sections of key=value lines.
//
// Reading rules:
// - Lines end at CR LF, a lone LF or a lone CR; the last line needs no line
//   break. Any byte may occur in a line.
// - Blanks are space, tab, vertical tab (0x0B), form feed (0x0C) and the
//   byte 0x1A. They are dropped wherever blanks are dropped below: at the
//   start and end of a line, around section names, key names and values.
// - A line whose first non-blank character is '[' and that holds a ']' after
//   it is a section header; the name runs up to the last ']' of the line,
//   blanks around it dropped. A line whose first non-blank character is ';'
//   is a comment. A blank line is blank. Every other line is an entry of the
//   section above it, a '[' line without ']' included: its key is the text
//   before the first '=', its value the text after it. A line without '='
//   is an entry with no value: its key is the whole line, blanks around it
//   dropped. Entries above the first header belong to no section.
// - Section and key names match ignoring ASCII letter case. A section may
//   occur several times; only its first occurrence is read, and a key that
//   stands only in a later occurrence is not found. Within that occurrence
//   entries are looked up in file order, and the first entry of a key wins,
//   one without a value too: a lookup that meets it first gives the default
//   ("[Option]" / "Mask" / "Mask=*.b" reads Mask as missing).
// - Listing a section gives what lookups of its keys give: the entries with a
//   value, in file order, except every entry of a key whose first entry has
//   none.
// - A value is returned with the blanks around it dropped, then without one
//   pair of matching single or double quotes around it, then cut before its
//   first NUL byte and to at most 2047 bytes. There are no comments after a
//   value. A key present with an empty value gives the empty text.
//
// Writing rules:
// - Every line the operation does not concern stays as it was, byte for byte.
// - Writes go to the first occurrence of a section, the one that is read:
//   a key already present there has its first entry's line replaced by
//   "key=value" CR LF, also when that line has no '=' (a line added below it
//   would never be read); a new key is added after the last entry line of
//   that occurrence (right after the header when it has none), even when a
//   later occurrence holds the key; a new section "[name]" CR LF "key=value"
//   CR LF is added at the end of the file. Before anything is added after a line
//   that has no line break (the file's last line), that line gets CR LF.
// - A value is written as given, except that it is cut before its first CR,
//   LF or NUL byte: a line break would end the line and let the rest of the
//   value become a line of its own.
// - Deleting a section removes the header and entry lines of every
//   occurrence, not only of the first one, so that no entry of a later copy
//   (a stale list item, say) can come back to be read once the first copy is
//   gone; comment and blank lines stay.
// - Every operation replaces the file as a whole: the new contents go to a
//   fresh file in the same folder, which is flushed to disk and renamed over
//   the old one, so the file holds either the old or the new contents, never
//   a mix. A file whose owner-write permission bit is clear, or a folder whose
//   owner-write bit is clear, is read-only: writing fails, whoever runs the
//   program. On any failure the file stays as it was and false is returned.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ProfileEntry {
  std::string key;
  std::string value;
  friend bool operator==(const ProfileEntry&, const ProfileEntry&) = default;
};

// The longest value a lookup returns.
inline constexpr std::size_t kProfileValueMax = 2047;

class PrivateProfile {
public:
  explicit PrivateProfile(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

  // The whole file as it stands, or the empty text when it is missing or
  // cannot be read: for several lookups (profile::findValue,
  // profile::sectionEntries) on one reading of the file.
  std::string contents() const;

  // The value of key in section, or defaultValue when the file, the section
  // or the key is missing or the file cannot be read. Reads the file each time.
  std::string readString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // Every entry of the section's first occurrence that has a value, in file
  // order, values read as by readString (a key may occur twice; the first one
  // is the one readString finds), except the entries of a key whose first
  // entry has no value (readString gives the default for it). Empty when the
  // file or the section is missing.
  std::vector<ProfileEntry> readSection(std::string_view section) const;

  // Sets key in section to value. False when the file cannot be written or
  // the names cannot be stored (empty key or section name, a key holding '='
  // or starting with ';' or '[', a section name holding ']', a name holding
  // CR, LF or NUL or with a blank at either end).
  bool writeString(std::string_view section, std::string_view key, std::string_view value) const;
  // Removes every occurrence of section with all its entries. False when the
  // file cannot be written.
  bool deleteSection(std::string_view section) const;
  // Deletes section, then writes each entry in order (keys distinct), as one
  // replacement of the file: the same result as deleteSection followed by a
  // writeString per entry, but never half done.
  bool replaceSection(std::string_view section, const std::vector<ProfileEntry>& entries) const;

  // Several changes as one replacement of the file: change gets the current
  // contents (empty for a missing file) and edits them with the functions of
  // profile:: below; the file is written once, or not at all when change
  // returns false or the file cannot be written.
  template <typename Change>
  bool update(Change&& change) const {
    std::string contents;
    return readForChange(contents) && change(contents) && writeWhole(contents);
  }

private:
  bool readForChange(std::string& contents) const;
  bool writeWhole(const std::string& contents) const;

  std::string path_;
};

// The same rules on file contents held in memory.
namespace profile {

// Section and key names match ignoring the case of the ASCII letters.
bool sameName(std::string_view a, std::string_view b);

// Value of key in section; false when there is none.
bool findValue(std::string_view contents, std::string_view section, std::string_view key, std::string& value);
std::vector<ProfileEntry> sectionEntries(std::string_view contents, std::string_view section);

// The contents after the write; false (contents untouched) for names that
// cannot be stored.
bool setValue(std::string& contents, std::string_view section, std::string_view key, std::string_view value);
void removeSection(std::string& contents, std::string_view section);
bool replaceSection(std::string& contents, std::string_view section, const std::vector<ProfileEntry>& entries);

}  // namespace profile

}  // namespace platform
