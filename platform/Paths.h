#pragma once
// Putting paths together and taking them apart by their text alone: the disk
// is never asked. On Linux paths are the file system's own bytes and '/' the
// only separator; on Windows they are UTF-8, '\' separates ("C:\Texts\a.txt")
// and '/' is taken as a separator too when a path is taken apart. Separators
// are kept as written: "a//b" keeps its two.

#include <string>
#include <string_view>

namespace platform {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
inline constexpr std::string_view kPathSeparators = "\\/";
// "C:" at the start of a path names a drive.
inline constexpr bool kDriveLetters = true;
#else
inline constexpr char kPathSeparator = '/';
inline constexpr std::string_view kPathSeparators = "/";
inline constexpr bool kDriveLetters = false;
#endif

// The length of path's drive part, "C:" (2), or 0 when it has none (always 0
// on Linux).
inline std::size_t drivePartLength(std::string_view path) {
  return kDriveLetters && path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

// folder, the separator, name; no second separator when folder already ends
// with one ("/" + "a.txt" is "/a.txt", on Windows "C:\" + "a.txt" is
// "C:\a.txt" and "C:\Texts" + "a.txt" is "C:\Texts\a.txt"); an empty folder
// gives name alone.
inline std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (kPathSeparators.find(folder.back()) != std::string_view::npos) return folder + name;
  return folder + kPathSeparator + name;
}

// The folder that holds path's last part: path up to its last separator,
// without that separator ("/home/u/a.txt" gives "/home/u", "a/b/" gives
// "a/b"), except that a root keeps it: "/a.txt" gives "/", on Windows
// "C:\a.txt" gives "C:\" and "\a.txt" "\". A path without a separator gives
// the current folder: "." (on Windows "C:a.txt" the drive's, "C:").
inline std::string folderOf(const std::string& path) {
  const std::size_t drive = drivePartLength(path);
  const std::size_t separator = path.find_last_of(kPathSeparators);
  if (separator == std::string::npos || separator < drive) return drive > 0 ? path.substr(0, drive) : ".";
  if (separator == drive) return path.substr(0, drive + 1);
  return path.substr(0, separator);
}

// Path's last part: what follows its last separator (on Windows also what
// follows "C:" when no separator follows it; all of path when it has none,
// nothing when it ends in a separator).
inline std::string nameOf(const std::string& path) {
  const std::size_t separator = path.find_last_of(kPathSeparators);
  const std::size_t start = separator == std::string::npos ? drivePartLength(path) : separator + 1;
  return path.substr(start);
}

// Path with its last part replaced by name: name in the same folder, the
// folder written exactly as in path ("/opt/bin/parloven" and "a.ini" give
// "/opt/bin/a.ini"; a path without a separator gives name alone, on Windows
// after its "C:").
inline std::string pathBeside(const std::string& path, const std::string& name) {
  const std::size_t separator = path.find_last_of(kPathSeparators);
  const std::size_t end = separator == std::string::npos ? drivePartLength(path) : separator + 1;
  return path.substr(0, end) + name;
}

}  // namespace platform
