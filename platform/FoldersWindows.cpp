#include "platform/Folders.h"

#include "platform/IoError.h"
#include "platform/NormalPath.h"
#include "platform/SystemPath.h"
#include "platform/WideText.h"

#include <atomic>
#include <string_view>
#include <vector>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace platform {

namespace {

bool isFolder(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(systemPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The folder that holds path's last part: "C:\a" gives "C:\", "C:\a\b" gives
// "C:\a"; empty when path has no separator.
std::string parentOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator == std::string::npos || separator == 0) return {};
  std::string parent = path.substr(0, separator);
  if (parent.size() == 2 && parent[1] == ':') parent += '\\';
  return parent;
}

class Handle {
public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (isOpen()) ::CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

private:
  HANDLE handle_;
};

}  // namespace

std::string executablePath() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD size = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (size == 0) return {};
    // A path cut to the buffer fills it completely.
    if (size < buffer.size()) return fromSystemPath(std::wstring_view(buffer.data(), size));
    if (buffer.size() >= 1u << 16) return {};  // no Windows path is that long
    buffer.resize(buffer.size() * 2);
  }
}

std::string currentFolder() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD size = ::GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (size == 0) throw IoError(static_cast<int>(::GetLastError()));
    if (size < buffer.size()) return fromSystemPath(std::wstring_view(buffer.data(), size));
    buffer.resize(size);  // the size needed, its terminating NUL included
  }
}

std::string normalFolder(const std::string& path) {
  if (path.empty()) throw IoError(ERROR_PATH_NOT_FOUND);
  if (isAbsolutePath(path)) return lexicallyNormalPath(path);
  return absoluteNormalPath(path, currentFolder());
}

std::optional<std::string> realPath(const std::string& path) { return finalPath(path); }

UserFolders userFolders() {
  UserFolders folders;
  PWSTR appData = nullptr;
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &appData)))
    folders.roamingAppData = fromWide(appData);
  ::CoTaskMemFree(appData);  // also when the call failed
  return folders;
}

bool folderWritable(const std::string& folder) {
  // A name no one else uses: this process's number and a count, tried anew
  // while a file of that name happens to be there.
  static std::atomic<unsigned> counter{0};
  std::string base = folder;
  if (!base.empty() && base.back() != '\\' && base.back() != '/') base += '\\';
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string probe = base + ".parloven-probe-" + std::to_string(::GetCurrentProcessId()) + "-" +
                              std::to_string(counter++) + ".tmp";
    // Gone again as soon as the handle is closed.
    const Handle file(::CreateFileW(systemPath(probe).c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                                    nullptr));
    if (file.isOpen()) return true;
    if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}

bool makeFolders(const std::string& folder, unsigned /*mode*/) {
  const std::string path = tidyPath(folder, PathStyle::Windows);
  if (isFolder(path)) return true;
  // The parents first, from the top down; a root needs no making.
  const std::string parent = parentOf(path);
  if (!parent.empty() && parent != path) makeFolders(parent, 0);
  ::CreateDirectoryW(systemPath(path).c_str(), nullptr);
  return isFolder(path);
}

}  // namespace platform
