#pragma once
// Where Parloven.ini lives.
//
// A copy run from a folder we can write (the build tree, a portable copy in a
// user's folder) keeps the file next to its executable. An installed copy
// cannot write its program folder, so there the file lives in the user's
// configuration folder:
//   $XDG_CONFIG_HOME/Parloven/Parloven.ini   when XDG_CONFIG_HOME is set and absolute,
//   $HOME/.config/Parloven/Parloven.ini      otherwise,
// and that folder is created, mode 0700, by the first save that needs it.
//
// A copy counts as installed when
//   1. its executable lies in the install prefix's bin folder this build was
//      configured for (CMAKE_INSTALL_FULL_BINDIR, e.g. /usr/local/bin) or in
//      the bin folder of the Debian package made from it (/usr/bin), whatever
//      the folder's permissions (root can write /usr/bin, yet a packaged
//      program must not write there); or
//   2. its executable's folder is not writable to us: access(W_OK) fails, or
//      the folder's owner-write bit is clear (read-only, even to root).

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
  std::optional<std::string> home;             // the user's home folder, when known
  std::function<bool(const std::string& folder)> folderWritable;
};

// The choice described above. Paths are compared after removing "." parts,
// repeated and trailing slashes. An installed copy with neither a usable
// XDG_CONFIG_HOME nor an absolute home folder keeps the file next to the
// executable (saving it then fails with the usual "Unable to write" error).
SettingsLocation chooseSettingsLocation(const SettingsEnvironment& environment);

// True when we may create files in folder: access(W_OK) succeeds and the
// folder's owner-write bit is set.
bool folderWritableToUs(const std::string& folder);

// The environment of this process: the given executable path, the bin folders
// compiled in (in their symbolic-link-free form when they exist), XDG_CONFIG_HOME and HOME
// (or the home folder of the user's account when HOME is unset or relative),
// and folderWritableToUs.
SettingsEnvironment processSettingsEnvironment(const std::string& executablePath);

// chooseSettingsLocation(processSettingsEnvironment(executablePath)).
SettingsLocation settingsLocationForProgram(const std::string& executablePath);

// Creates folder and its missing parents with the given mode. True when the
// folder exists afterwards.
bool makeFolders(const std::string& folder, unsigned mode = 0700);

}  // namespace settings
