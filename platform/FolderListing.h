#pragma once
// Listing a folder's files through a mask, and the small file-system queries
// the program needs. Paths and names are the file system's own bytes (on
// Windows UTF-8, an unpaired surrogate kept as WTF-8).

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
// Time is bounded by the product of the two lengths. The listing matches by
// these rules on Linux; on Windows the system matches (see listFiles).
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
// at every ';' into patterns; an empty pattern finds nothing, nor does one
// holding '/' or '\'. A name found by two patterns is listed twice. The result
// is sorted ignoring case (compareNamesIgnoringCase; names equal ignoring case
// in byte order), equal names next to each other. Throws IoError when the
// folder cannot be read, also when the mask is empty.
// On Linux every name is matched by matchesPattern. Listed: regular files and
// links to regular files whose names do not start with '.'; links to folders,
// broken links, sockets, devices and pipes never are. The folder is opened
// first: a missing one gives "File not found", a path through a file
// "Invalid filename".
// On Windows the system matches, one search (FindFirstFileExW) per pattern,
// by its own wildcard rules, a name's 8.3 alias included where the volume
// keeps one; a pattern holding ':', '|' or a control character finds
// nothing. Listed: every entry that is no folder and has neither the hidden,
// the system nor the volume-label attribute (read-only and archive files are
// listed). Errors carry Windows' own numbers: a missing folder gives 3 or 2
// as Windows reports it, a drive without its medium the system's error
// (never the system's box asking for the medium).
std::vector<std::string> listFiles(const std::string& folder, std::string_view maskUtf8,
                                   const ListingWatch& watch = {});

// Subfolders of folder (names only), sorted ignoring case, never "." or "..".
// On Linux those whose names do not start with '.', links to folders
// counting as folders; on Windows those with neither the hidden nor the
// system attribute. Throws IoError.
std::vector<std::string> listSubfolders(const std::string& folder);

// listFiles and listSubfolders of the same folder from one reading of it.
struct FolderContents {
  std::vector<std::string> files;
  std::vector<std::string> subfolders;
};
FolderContents readFolder(const std::string& folder, std::string_view maskUtf8, const ListingWatch& watch = {});

// A folder, or a link to one.
bool directoryExists(const std::string& path);
// A regular file, or a link to one (on Windows: anything there that is no
// folder).
bool fileExists(const std::string& path);

}  // namespace platform
