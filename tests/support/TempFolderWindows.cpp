/*
 * Keeps the temporary folder with Win32 wide-character calls on UTF-8 paths that the platform
 * helpers convert. The constructor picks a name from the process id and a tick-mixed counter. The
 * create methods make missing folders one part at a time. The destructor walks the tree through
 * forEachEntry and removeTree, clearing read-only attributes before deleting.
 */
#include "tests/support/TempFolder.h"

#include "platform/Paths.h"
#include "platform/SystemPath.h"
#include "platform/WideText.h"
#include "tests/support/Files.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <windows.h>

namespace testsupport {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The folder's entries but "." and "..", each with its attributes.
template <typename Visit>
void forEachEntry(const std::string& folder, Visit visit) {
  WIN32_FIND_DATAW data;
  const HANDLE search = FindFirstFileExW(platform::systemPathIn(folder, "*").c_str(), FindExInfoBasic, &data,
                                         FindExSearchNameMatch, nullptr, 0);
  // A folder that is missing or cannot be read yields no entries rather than an error.
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring_view name = data.cFileName;
    if (name != L"." && name != L"..") visit(platform::fromWide(name), data.dwFileAttributes);
  } while (FindNextFileW(search, &data));
  FindClose(search);
}

// Removes path and, for a folder that is no link, everything in it; the
// read-only attribute is taken away first. Links are removed, not followed.
void removeTree(const std::string& path, DWORD attributes) {
  const std::wstring wide = platform::systemPath(path);
  // DeleteFileW fails on a read-only file, so the attribute goes first.
  if (attributes & FILE_ATTRIBUTE_READONLY)
    SetFileAttributesW(wide.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    DeleteFileW(wide.c_str());
    return;
  }
  // A reparse point is a link or junction; walking into it would delete the contents of its
  // target.
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    forEachEntry(path, [&](const std::string& name, DWORD a) { removeTree(platform::joinPath(path, name), a); });
  RemoveDirectoryW(wide.c_str());
}

// Creates every folder of path from start on (the parts before start exist).
void createFolders(const std::string& path, std::size_t start) {
  // end runs up to the size itself so that the last part is created too. For C:\t\a\b with start 4
  // (the length of C:\t), folders C:\t\a and C:\t\a\b are created.
  for (std::size_t end = start; end <= path.size(); ++end) {
    if (end < path.size() && !isSeparator(path[end])) continue;
    // Looking at the character before end skips doubled or trailing separators, which would name
    // the same folder again.
    if (end > start && !isSeparator(path[end - 1])) {
      const std::wstring folder = platform::systemPath(path.substr(0, end));
      // An existing folder is accepted, so overlapping creations succeed.
      if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        throw std::runtime_error("cannot create " + path.substr(0, end));
    }
  }
}

}  // namespace

TempFolder::TempFolder() {
  // GetTempPathW returns the length without its terminator, and its path ends with a separator, so
  // the prefix is appended directly.
  std::wstring temp(MAX_PATH + 1, L'\0');
  temp.resize(GetTempPathW(static_cast<DWORD>(temp.size()), temp.data()));
  if (temp.empty()) throw std::runtime_error("GetTempPathW failed");
  // The static counter keeps names apart for folders made within the same tick in one process.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    // Process id as eight hex digits plus the low 16 bits of counter and ticks: pid 0x1a2b with
    // 0x12345 gives 00001a2b2345.
    std::snprintf(suffix, sizeof suffix, "%08lx%04lx", GetCurrentProcessId(),
                  (counter++ + GetTickCount()) & 0xFFFFul);
    const std::string candidate = platform::fromWide(temp) + "parloven-test-" + suffix;
    if (CreateDirectoryW(platform::systemPath(candidate).c_str(), nullptr)) {
      path_ = candidate;
      return;
    }
    // Only a name clash is worth another try; any other error ends the attempts.
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw std::runtime_error("cannot create a temporary folder");
}

// Passing just the folder attribute makes removeTree walk the root's contents and skip the
// read-only step for the root.
TempFolder::~TempFolder() { removeTree(path_, FILE_ATTRIBUTE_DIRECTORY); }

std::string TempFolder::at(std::string_view name) const { return platform::joinPath(path_, std::string(name)); }

std::string TempFolder::createFile(std::string_view name, std::string_view content) const {
  const std::string file = at(name);
  const std::size_t lastSeparator = file.find_last_of("\\/");
  createFolders(file.substr(0, lastSeparator), path_.size());
  writeFile(file, content);
  return file;
}

std::string TempFolder::createHiddenFile(std::string_view name, std::string_view content) const {
  const std::string file = createFile(name, content);
  const std::wstring wide = platform::systemPath(file);
  if (!SetFileAttributesW(wide.c_str(), GetFileAttributesW(wide.c_str()) | FILE_ATTRIBUTE_HIDDEN))
    throw std::runtime_error("cannot hide " + file);
  return file;
}

std::string TempFolder::createFolder(std::string_view name) const {
  const std::string folder = at(name);
  createFolders(folder, path_.size());
  return folder;
}

// The link is made for a folder when target, read from the folder the link
// lies in, is one.
std::string TempFolder::createLink(std::string_view target, std::string_view name) const {
  const std::string link = at(name);
  const std::string targetPath = std::string(target);
  // A drive letter or a leading separator marks an absolute target. Anything else, such as ..\x,
  // is resolved from the link's folder.
  const bool absolute = targetPath.size() > 1 && (targetPath[1] == ':' || isSeparator(targetPath[0]));
  const std::string resolved = absolute ? targetPath : platform::joinPath(platform::folderOf(link), targetPath);
  const DWORD attributes = GetFileAttributesW(platform::systemPath(resolved).c_str());
  DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    flags |= SYMBOLIC_LINK_FLAG_DIRECTORY;
  const std::wstring wideLink = platform::systemPath(link);
  if (!CreateSymbolicLinkW(wideLink.c_str(), platform::toWide(targetPath).c_str(), flags))
    throw std::runtime_error("cannot link " + link);
  // Wine reports success and makes nothing: the link itself must be there.
  const DWORD made = GetFileAttributesW(wideLink.c_str());
  if (made == INVALID_FILE_ATTRIBUTES || !(made & FILE_ATTRIBUTE_REPARSE_POINT))
    throw std::runtime_error("no link made at " + link);
  return link;
}

std::vector<std::string> TempFolder::entries() const {
  std::vector<std::string> names;
  // Hidden entries are listed too, since FindFirstFileExW does not filter by attribute.
  forEachEntry(path_, [&](const std::string& name, DWORD) { names.push_back(name); });
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testsupport
