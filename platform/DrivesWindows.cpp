#include "platform/Drives.h"

#include "platform/AsciiCase.h"
#include "platform/WideText.h"

#include <windows.h>

namespace platform {
namespace {

// The roots of the drive letters in use, "A:\" to "Z:\" in order.
std::vector<std::wstring> driveRoots() {
  std::wstring buffer(4 * 26 + 1, L'\0');
  for (;;) {
    const DWORD length = GetLogicalDriveStringsW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length == 0) return {};
    if (length < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.resize(length + 1);  // letters came in since the size was asked for
  }
  std::vector<std::wstring> roots;
  for (std::size_t start = 0; start < buffer.size();) {
    const std::size_t end = buffer.find(L'\0', start);
    const std::size_t stop = end == std::wstring::npos ? buffer.size() : end;
    if (stop > start) roots.push_back(buffer.substr(start, stop - start));
    start = stop + 1;
  }
  return roots;
}

// The volume label of a fixed drive; nothing for any other kind, whose medium
// (a stick, a disc, a network share) is left alone until the user chooses
// the drive.
std::string labelOf(const std::wstring& root) {
  if (GetDriveTypeW(root.c_str()) != DRIVE_FIXED) return {};
  wchar_t label[MAX_PATH + 1] = {};
  if (!GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0)) return {};
  return fromWide(label);
}

}  // namespace

std::vector<Drive> listDrives(const std::string&) {
  std::vector<Drive> drives;
  for (const std::wstring& root : driveRoots()) drives.push_back(Drive{fromWide(root), labelOf(root)});
  return drives;
}

int driveOfPath(const std::vector<Drive>& drives, const std::string& path) {
  if (path.size() < 2 || path[1] != ':' || !isAsciiLetter(path[0])) return -1;
  for (std::size_t i = 0; i < drives.size(); ++i) {
    const std::string& root = drives[i].mountPath;
    if (root.size() >= 2 && root[1] == ':' && asciiUpper(root[0]) == asciiUpper(path[0]))
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace platform
