#pragma once
// Where Parloven.ini lives.
//
// A copy run from a folder we can write (the build tree, a portable copy in a
// user's folder) keeps the file next to its executable. An installed copy
// cannot write its program folder, so there the file lives in the user's
// configuration folder:
//   $XDG_CONFIG_HOME/Parloven/Parloven.ini   when XDG_CONFIG_HOME is set and absolute,
//   %APPDATA%\Parloven\Parloven.ini         on Windows (the roaming application-data folder),
//   $HOME/.config/Parloven/Parloven.ini      otherwise,
// and that folder is created (mode 0700 on Linux) by the first save that
// needs it. Linux has no application-data folder and Windows no
// XDG_CONFIG_HOME or HOME for this (platform::userFolders), so each system
// takes its own line of the rule.
//
// A copy counts as installed when
//   1. its executable lies in the install prefix's bin folder this build was
//      configured for (CMAKE_INSTALL_FULL_BINDIR, e.g. /usr/local/bin) or in
//      the bin folder of the Debian package made from it (/usr/bin), whatever
//      the folder's permissions (root can write /usr/bin, yet a packaged
//      program must not write there); the Windows build has no such folder; or
//   2. its executable's folder is not writable to us (platform::folderWritable):
//      on Linux access(W_OK) fails or the folder's owner-write bit is clear
//      (read-only, even to root); on Windows no file can be created in it (a
//      copy under Program Files run without administrator rights).

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace settings {

enum class SettingsPlace {
  NextToExecutable,    // a copy run from a folder we can write
  InstalledBinFolder,  // the executable lies in the configured install bin folder
  ReadOnlyFolder,      // the executable's folder is not writable to us
};

struct SettingsLocation {
  SettingsLocation() = default;
  // A file exactly where it is said to be, its folder not created: the form
  // tests and tools use (implicit, so that a plain path can stand for it).
  SettingsLocation(std::string filePath) : path(std::move(filePath)) {}
  SettingsLocation(const char* filePath) : path(filePath) {}
  SettingsLocation(std::string filePath, SettingsPlace where, bool create)
      : path(std::move(filePath)), place(where), createFolder(create) {}

  std::string path;  // full path of Parloven.ini
  SettingsPlace place = SettingsPlace::NextToExecutable;
  bool createFolder = false;  // save creates the file's folder (and missing parents) first
};

// Everything the choice depends on, so that it can be made with made-up values.
struct SettingsEnvironment {
  std::string executablePath;                  // full path of the running executable
  std::vector<std::string> installBinFolders;  // the install bin folders (absolute)
  std::optional<std::string> xdgConfigHome;    // XDG_CONFIG_HOME, when set
  std::optional<std::string> roamingAppData;   // the application-data folder, when the system has one
  std::optional<std::string> home;             // the user's home folder, when known
  std::function<bool(const std::string& folder)> folderWritable;
};

// The choice described above, in the system's own path form. Paths are
// compared written one way (platform::tidyPath: no "." parts, repeated or
// trailing separators). An installed copy with neither a usable
// XDG_CONFIG_HOME, application-data folder nor absolute home folder keeps the
// file next to the executable (saving it then fails with the usual "Unable
// to write" error).
SettingsLocation chooseSettingsLocation(const SettingsEnvironment& environment);

// True when we may create files in folder (platform::folderWritable).
bool folderWritableToUs(const std::string& folder);

// The environment of this process: the given executable path, the bin folders
// compiled in (in their symbolic-link-free form when they exist), the user's
// folders as the system gives them (platform::userFolders: XDG_CONFIG_HOME
// and HOME, or the home folder of the user's account when HOME is unset or
// relative, on Linux; the roaming application-data folder on Windows), and
// folderWritableToUs.
SettingsEnvironment processSettingsEnvironment(const std::string& executablePath);

// chooseSettingsLocation(processSettingsEnvironment(executablePath)); the
// program passes platform::executablePath().
SettingsLocation settingsLocationForProgram(const std::string& executablePath);

}  // namespace settings
