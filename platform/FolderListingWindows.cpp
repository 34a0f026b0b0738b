#include "platform/FolderListing.h"

#include "platform/FolderListingSystem.h"
#include "platform/IoError.h"
#include "platform/NameFolding.h"
#include "platform/SystemPath.h"
#include "platform/WideText.h"

#include <optional>
#include <windows.h>

namespace platform {
namespace {

// The volume-label attribute of old, which the system headers no longer name.
constexpr DWORD kVolumeLabel = 0x8;
// Entries never listed as files, and never as folders.
constexpr DWORD kNeverAFile =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | kVolumeLabel;
constexpr DWORD kNeverAFolder = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// While a folder is read, a drive without its medium gives its error instead
// of the system's box asking for the medium.
class CriticalErrorsReturned {
public:
  CriticalErrorsReturned() { SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &saved_); }
  ~CriticalErrorsReturned() { SetThreadErrorMode(saved_, nullptr); }
  CriticalErrorsReturned(const CriticalErrorsReturned&) = delete;
  CriticalErrorsReturned& operator=(const CriticalErrorsReturned&) = delete;

private:
  DWORD saved_ = 0;
};

class SearchHandle {
public:
  explicit SearchHandle(HANDLE h) : h_(h) {}
  ~SearchHandle() { FindClose(h_); }
  SearchHandle(const SearchHandle&) = delete;
  SearchHandle& operator=(const SearchHandle&) = delete;

private:
  HANDLE h_;
};

// A pattern the system is asked with: none that holds a path separator
// (names are matched in one folder only), a ':' (a drive or a stream) or a
// character no name can hold and no wildcard is ('|', control characters).
// Such a pattern finds nothing, as it would find no name.
bool searchable(std::string_view pattern) {
  if (listing::holdsPathSeparator(pattern)) return false;
  for (const char c : pattern)
    if (c == ':' || c == '|' || (static_cast<unsigned char>(c) < 0x20)) return false;
  return true;
}

// Calls visit(entry) for every entry the system's search for pattern in
// folder finds (its own wildcard rules, 8.3 aliases included). False when it
// finds nothing at all; an error of the system throws IoError with its
// number.
template <typename Visit>
bool search(const std::string& folder, std::string_view pattern, Visit visit) {
  WIN32_FIND_DATAW entry;
  const HANDLE h = FindFirstFileExW(systemPathIn(folder, pattern).c_str(), FindExInfoBasic, &entry,
                                    FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return false;  // the folder is there; nothing matches
    throw IoError(static_cast<int>(error));
  }
  const SearchHandle closer(h);
  do {
    visit(entry);
  } while (FindNextFileW(h, &entry));
  const DWORD error = GetLastError();
  if (error != ERROR_NO_MORE_FILES) throw IoError(static_cast<int>(error));
  return true;
}

// Searches that found nothing do not show that the folder is there (an empty
// drive root holds not even "."): the folder itself is asked for.
void confirmFolder(const std::string& folder) {
  const DWORD attributes = GetFileAttributesW(systemPath(folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) throw IoError(static_cast<int>(GetLastError()));
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) throw IoError(ERROR_DIRECTORY);
}

// The attributes of what path names, a link followed to its target; nothing
// when there is nothing there.
std::optional<DWORD> attributesOf(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::wstring wide = systemPath(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return attributes;
  const HANDLE h =
      CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information;
  const bool known = GetFileInformationByHandle(h, &information);
  CloseHandle(h);
  return known ? std::optional<DWORD>(information.dwFileAttributes) : std::nullopt;
}

}  // namespace

namespace listing {

// One search of the system per pattern, and one for the subfolders; a name
// two patterns find is found twice.
void readFolderInto(const std::string& folder, const std::vector<std::string_view>& patterns, bool withSubfolders,
                    FoundNames& found) {
  if (folder.empty()) throw IoError(ERROR_PATH_NOT_FOUND);
  const CriticalErrorsReturned errorsReturned;
  bool foundAnything = false;
  if (withSubfolders)
    foundAnything |= search(folder, "*", [&](const WIN32_FIND_DATAW& entry) {
      const std::wstring_view name = entry.cFileName;
      if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || (entry.dwFileAttributes & kNeverAFolder) ||
          name == L"." || name == L"..")
        return;
      std::string utf8 = fromWide(name);
      std::u32string key = foldedName(utf8);
      found.addFolder(std::move(key), std::move(utf8));
    });
  for (const std::string_view pattern : patterns) {
    if (!searchable(pattern)) continue;
    foundAnything |= search(folder, pattern, [&](const WIN32_FIND_DATAW& entry) {
      if (entry.dwFileAttributes & kNeverAFile) return;
      std::string utf8 = fromWide(entry.cFileName);
      std::u32string key = foldedName(utf8);
      found.addFile(std::move(key), std::move(utf8), 1);
    });
  }
  if (!foundAnything) confirmFolder(folder);
}

}  // namespace listing

bool directoryExists(const std::string& path) {
  const std::optional<DWORD> attributes = attributesOf(path);
  return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool fileExists(const std::string& path) {
  const std::optional<DWORD> attributes = attributesOf(path);
  return attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace platform
