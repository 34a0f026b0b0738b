#pragma once
// Listing a folder's files through a mask, and the small file-system queries
// the program needs. Paths and names are the file system's own bytes.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// True when name matches one wildcard pattern: '*' any run of characters,
// '?' any one character, nothing else special; letter case ignored (also for
// Cyrillic, names and pattern taken as UTF-8 where they are valid UTF-8; a byte
// that is not valid UTF-8 is one character of its own, equal only to itself);
// "*.*" matches every name. A dot is a plain character, except that a pattern
// ending in ".*" also matches the names its part before that ".*" matches:
// "readme.*" matches "readme", and "*.*" every name, dotted or not. "*." matches
// names that end in a dot, nothing else. An empty pattern and a pattern holding
// '/' or '\' match nothing: names are matched within one folder only.
// Time is bounded by the product of the two lengths.
bool matchesPattern(std::string_view patternUtf8, std::string_view name);

// Compares two names ignoring letter case, for the list's sort order and
// for looking a name up; <0, 0 (equal ignoring case), >0. Characters are
// ordered by code point after case folding, with ё placed right after е.
int compareNamesIgnoringCase(std::string_view a, std::string_view b);

// Told during a reading, once, the moment the names found for the file list
// reach names (a name found by two patterns counts twice); never when names
// is 0. Lets a caller show that a long reading is under way while it lasts.
struct ListingWatch {
  std::size_t names = 0;
  std::function<void()> reached;
};

// Lists the files of folder that the mask matches. The mask (UTF-8) is split
// at every ';' into patterns; an empty pattern finds nothing. Listed: regular
// files and links to regular files whose names do not start with '.'; a name
// found by two patterns is listed twice. The result is sorted ignoring case
// (compareNamesIgnoringCase; names equal ignoring case in byte order), equal
// names next to each other. Links to folders, broken links, sockets, devices
// and pipes are never listed. Throws IoError when the folder cannot be read
// (the folder is opened first: a missing one gives "File not found", a path
// through a file "Invalid filename"), also when the mask is empty.
std::vector<std::string> listFiles(const std::string& folder, std::string_view maskUtf8,
                                   const ListingWatch& watch = {});

// Subfolders of folder (names only) whose names do not start with '.',
// sorted ignoring case. Links to folders count as folders. Throws IoError.
std::vector<std::string> listSubfolders(const std::string& folder);

// listFiles and listSubfolders of the same folder from one reading of it.
struct FolderContents {
  std::vector<std::string> files;
  std::vector<std::string> subfolders;
};
FolderContents readFolder(const std::string& folder, std::string_view maskUtf8, const ListingWatch& watch = {});

bool directoryExists(const std::string& path);
// A regular file, or a link to one.
bool fileExists(const std::string& path);

}  // namespace platform
