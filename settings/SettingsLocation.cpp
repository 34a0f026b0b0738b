#include "settings/SettingsLocation.h"

#include "platform/Paths.h"
#include "settings/SettingsFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef PARLOVEN_INSTALL_FULL_BINDIR
#define PARLOVEN_INSTALL_FULL_BINDIR ""
#endif
#ifndef PARLOVEN_PACKAGE_FULL_BINDIR
#define PARLOVEN_PACKAGE_FULL_BINDIR ""
#endif

namespace settings {

namespace {

constexpr const char* kConfigFolderName = "Parloven";

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// Removes "." parts, repeated slashes and trailing slashes ("/" stays "/").
// ".." parts are kept: without looking at the disk they cannot be resolved.
std::string tidy(const std::string& path) {
  std::string out;
  std::size_t i = 0;
  const bool absolute = isAbsolute(path);
  while (i < path.size()) {
    while (i < path.size() && path[i] == '/') ++i;
    const std::size_t end = path.find('/', i);
    const std::string part = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
    i = end == std::string::npos ? path.size() : end;
    if (part.empty() || part == ".") continue;
    if (!out.empty() || absolute) out += '/';
    out += part;
  }
  if (out.empty()) return absolute ? "/" : ".";
  return out;
}

std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace

SettingsLocation chooseSettingsLocation(const SettingsEnvironment& environment) {
  SettingsLocation portable{settingsFilePath(environment.executablePath), SettingsPlace::NextToExecutable, false};

  const std::string exeFolder = tidy(platform::folderOf(environment.executablePath));
  SettingsPlace place = SettingsPlace::NextToExecutable;
  for (const std::string& bin : environment.installBinFolders)
    if (isAbsolute(bin) && tidy(bin) == exeFolder) place = SettingsPlace::InstalledBinFolder;
  if (place == SettingsPlace::NextToExecutable && environment.folderWritable &&
      !environment.folderWritable(exeFolder))
    place = SettingsPlace::ReadOnlyFolder;
  if (place == SettingsPlace::NextToExecutable) return portable;

  std::string configHome;
  if (environment.xdgConfigHome && isAbsolute(*environment.xdgConfigHome))
    configHome = tidy(*environment.xdgConfigHome);
  else if (environment.home && isAbsolute(*environment.home))
    configHome = platform::joinPath(tidy(*environment.home), ".config");
  else
    return portable;  // no configuration folder to go to

  return SettingsLocation{
      platform::joinPath(platform::joinPath(configHome, kConfigFolderName), kSettingsFileName), place, true};
}

bool folderWritableToUs(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return false;
  if ((info.st_mode & S_IWUSR) == 0) return false;  // read-only, even to root
  return ::access(folder.c_str(), W_OK) == 0;
}

SettingsEnvironment processSettingsEnvironment(const std::string& executablePath) {
  SettingsEnvironment environment;
  environment.executablePath = executablePath;

  // The executable's path comes without symbolic links; so must the bin folders.
  for (std::string bin : {std::string(PARLOVEN_INSTALL_FULL_BINDIR), std::string(PARLOVEN_PACKAGE_FULL_BINDIR)}) {
    if (bin.empty()) continue;
    if (char* real = ::realpath(bin.c_str(), nullptr)) {
      bin = real;
      std::free(real);
    }
    environment.installBinFolders.push_back(bin);
  }

  environment.xdgConfigHome = environmentValue("XDG_CONFIG_HOME");
  environment.home = environmentValue("HOME");
  if (!environment.home || !isAbsolute(*environment.home)) {
    environment.home.reset();
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr)
      environment.home = std::string(found->pw_dir);
  }

  environment.folderWritable = folderWritableToUs;
  return environment;
}

SettingsLocation settingsLocationForProgram(const std::string& executablePath) {
  return chooseSettingsLocation(processSettingsEnvironment(executablePath));
}

bool makeFolders(const std::string& folder, unsigned mode) {
  const std::string path = tidy(folder);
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

}  // namespace settings
