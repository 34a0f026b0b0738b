#include "platform/SystemPath.h"

#include "platform/WideText.h"

#include <windows.h>

namespace platform {
namespace {

bool startsWith(std::wstring_view text, std::wstring_view start) { return text.substr(0, start.size()) == start; }

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// "\\?\" (no further parsing) and "\\.\" (a device): the caller chose the
// form already.
bool hasSystemPrefix(std::wstring_view path) {
  return path.size() >= 4 && isSeparator(path[0]) && isSeparator(path[1]) &&
         (path[2] == L'?' || path[2] == L'.') && isSeparator(path[3]);
}

// The full, normal form with the prefix that lifts the length limit; the
// path as it is when the system cannot make it full (the call that takes it
// then reports why).
std::wstring longForm(std::wstring path) {
  if (hasSystemPrefix(path)) return path;
  std::wstring full(path.size() + MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return path;
    if (length < full.size()) {
      full.resize(length);
      break;
    }
    full.resize(length);  // too small: length is the size it needs, the end NUL included
  }
  if (hasSystemPrefix(full)) return full;
  if (startsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace

std::wstring systemPath(const std::string& path) {
  std::wstring wide = toWide(path);
  if (wide.size() < kLongPathFrom) return wide;
  return longForm(std::move(wide));
}

std::wstring systemPathIn(const std::string& folder, std::string_view name) {
  std::wstring wideFolder = toWide(folder);
  const std::wstring wideName = toWide(name);
  if (wideFolder.size() + 1 + wideName.size() >= kLongPathFrom) wideFolder = longForm(std::move(wideFolder));
  if (!wideFolder.empty() && !isSeparator(wideFolder.back())) wideFolder += L'\\';
  return wideFolder + wideName;
}

std::string fromSystemPath(std::wstring_view path) {
  if (startsWith(path, L"\\\\?\\UNC\\")) return "\\\\" + fromWide(path.substr(8));
  if (startsWith(path, L"\\\\?\\")) return fromWide(path.substr(4));
  return fromWide(path);
}

std::optional<std::string> finalPath(const std::string& path) {
  const HANDLE file =
      ::CreateFileW(systemPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::wstring name(MAX_PATH, L'\0');
  std::optional<std::string> found;
  for (;;) {
    const DWORD size = ::GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (size == 0) break;
    if (size < name.size()) {
      found = fromSystemPath(std::wstring_view(name.data(), size));
      break;
    }
    name.resize(size + 1);
  }
  ::CloseHandle(file);
  return found;
}

}  // namespace platform
