#pragma once
// Putting paths together and taking them apart by their text alone: the disk
// is never asked. Paths are the file system's own bytes, '/' the only
// separator; "a//b" keeps its two slashes.

#include <string>

namespace platform {

// folder + "/" + name, without a doubled "/" when folder ends with one
// ("/" + "a.txt" is "/a.txt"); an empty folder gives name alone.
inline std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// The folder that holds path's last part: path up to its last '/', without
// that '/' ("/home/u/a.txt" gives "/home/u", "a/b/" gives "a/b"). "/a.txt"
// gives "/", and a path without '/' the current folder ".".
inline std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Path's last part: what follows its last '/' (all of path when it has
// none, nothing when it ends in '/').
inline std::string nameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Path with its last part replaced by name: name in the same folder, the
// folder written exactly as in path ("/opt/bin/parloven" and "a.ini" give
// "/opt/bin/a.ini"; a path without '/' gives name alone).
inline std::string pathBeside(const std::string& path, const std::string& name) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

}  // namespace platform
