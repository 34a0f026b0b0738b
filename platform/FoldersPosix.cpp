#include "platform/Folders.h"

#include "platform/FileCalls.h"
#include "platform/IoError.h"
#include "platform/NormalPath.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Where a symbolic link points, as written in the link; empty when path is no
// link.
std::string linkText(const char* path) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = ::readlink(path, buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buffer.size())
      return std::string(buffer.data(), static_cast<std::size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// The home folder of the account we run as.
std::optional<std::string> accountHome() {
  const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr)
    return std::string(found->pw_dir);
  return std::nullopt;
}

}  // namespace

std::string executablePath() {
  // The link's own target when the file is gone (it then ends in
  // " (deleted)", its folder still the right one).
  if (auto real = realPath("/proc/self/exe")) return *real;
  return linkText("/proc/self/exe");
}

std::string currentFolder() {
  std::vector<char> buffer(PATH_MAX);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) return std::string(buffer.data());
    if (errno != ERANGE) throw IoError(errno);
    buffer.resize(buffer.size() * 2);
  }
}

std::string normalFolder(const std::string& path) {
  if (path.empty()) throw IoError(ENOENT);
  if (isAbsolutePath(path)) return lexicallyNormalPath(path);
  return absoluteNormalPath(path, currentFolder());
}

std::optional<std::string> realPath(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return std::nullopt;
  std::string result(real);
  std::free(real);
  return result;
}

UserFolders userFolders() {
  UserFolders folders;
  folders.xdgConfigHome = environmentValue("XDG_CONFIG_HOME");
  folders.home = environmentValue("HOME");
  if (!folders.home || !isAbsolutePath(*folders.home)) folders.home = accountHome();
  return folders;
}

// A folder read-only by the file service's rule (its owner-write bit clear)
// is read-only to us whoever we are, root included.
bool folderWritable(const std::string& folder) {
  FileInfo info;
  if (fileCalls().pathInfo(folder, info) != 0 || info.kind != FileInfo::Kind::Folder || info.readOnly)
    return false;
  return ::access(folder.c_str(), W_OK) == 0;
}

bool makeFolders(const std::string& folder, unsigned mode) {
  const std::string path = tidyPath(folder);
  struct stat info {};
  // Each prefix in turn: "/a", "/a/b", ... and finally the folder itself.
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = slash == std::string::npos ? path : path.substr(0, slash);
    const bool present = ::stat(prefix.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    if (!present && ::mkdir(prefix.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace platform
