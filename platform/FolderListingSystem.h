#pragma once
// What the listing shares with the one file per system that reads a folder
// (FolderListingPosix.cpp, FolderListingWindows.cpp): the mask taken apart,
// the portable pattern matching, and the names found, counted for the watch
// and sorted at the end.

#include "platform/FolderListing.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::listing {

// The mask's patterns: its parts between ';', empty parts left out.
std::vector<std::string_view> maskPatterns(std::string_view maskUtf8);

// True when a pattern holds '/' or '\': names are matched in one folder only.
bool holdsPathSeparator(std::string_view pattern);

// A pattern made ready for matchesPattern's rules: its folded characters, and
// when it ends in ".*" (after any further stars) the shorter form that lets a
// name without that dot match too, as "readme.*" matches "readme" and "*.*"
// every name.
struct CompiledPattern {
  std::u32string full;
  std::optional<std::u32string> withoutDotStar;
};

// Nothing for an empty pattern and for one holding a path separator.
std::optional<CompiledPattern> compilePattern(std::string_view patternUtf8);
bool matchesCompiled(const CompiledPattern& pattern, std::u32string_view foldedName);

// The names one reading of a folder finds. The watch is told as soon as the
// files found reach its count.
class FoundNames {
public:
  explicit FoundNames(const ListingWatch& watch) : watch_(watch) {}

  // A file found copies times (once per pattern that found it); key is
  // foldedName(name).
  void addFile(std::u32string key, std::string name, unsigned copies);
  void addFolder(std::u32string key, std::string name);

  // Both lists sorted ignoring case (names equal ignoring case in byte
  // order), a file found n times listed n times side by side.
  FolderContents sorted();

private:
  struct Entry {
    std::u32string key;
    std::string name;
    unsigned copies;
  };

  const ListingWatch& watch_;
  std::size_t filesFound_ = 0;
  std::vector<Entry> files_;
  std::vector<Entry> folders_;

  static std::vector<std::string> sortedNames(std::vector<Entry>& entries);
};

// One reading of folder, a file of each system: the files that patterns (the
// mask's non-empty parts) find, and the subfolders when withSubfolders, go
// into found. The folder is read even when nothing is looked for, so that a
// folder that cannot be read always throws IoError.
void readFolderInto(const std::string& folder, const std::vector<std::string_view>& patterns, bool withSubfolders,
                    FoundNames& found);

}  // namespace platform::listing
