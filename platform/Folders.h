#pragma once
// What the system says about the program's own folders: where its
// executable lies, the current folder, the user's folders for settings,
// whether a folder can be written, and making folders. One implementation
// per system (FoldersPosix.cpp, FoldersWindows.cpp).
//
// Paths are the file system's bytes on Linux and UTF-8 on Windows.

#include <optional>
#include <string>

namespace platform {

// Full path of the running program's executable file. Linux: where
// /proc/self/exe leads, without symbolic links. Windows: the path the program
// was loaded from (GetModuleFileNameW; paths of any length, given without a
// "\\?\" prefix). Empty when the system cannot say.
std::string executablePath();

// The current folder. Throws IoError (the system's error number) when the
// system cannot give it.
std::string currentFolder();

// Path made absolute (a relative one put under the current folder) and
// lexically normal in the native form (see NormalPath.h): what the folder
// list shows. Throws IoError for an empty path (ENOENT on Linux,
// ERROR_PATH_NOT_FOUND on Windows) or when a relative path needs the current
// folder and there is none.
std::string normalFolder(const std::string& path);

// The path with every symbolic link resolved (realpath on Linux, the final
// path of an opened handle on Windows, given without a "\\?\" prefix);
// nullopt when it does not exist or cannot be resolved.
std::optional<std::string> realPath(const std::string& path);

// The folders a user's settings may go to, as far as this system has them.
struct UserFolders {
  // Linux: XDG_CONFIG_HOME as set (any text, empty or relative too).
  // Windows: never (the variable means nothing there).
  std::optional<std::string> xdgConfigHome;
  // Linux: HOME when it is set to an absolute path, otherwise the home
  // folder of the user's account. Windows: never (settings go to the
  // application-data folder).
  std::optional<std::string> home;
  // Windows: the user's roaming application-data folder
  // (SHGetKnownFolderPath(FOLDERID_RoamingAppData), %APPDATA%). Linux: never.
  std::optional<std::string> roamingAppData;
};
UserFolders userFolders();

// True when we may create files in folder. Linux: the folder's owner-write
// permission bit is set (clear means read-only, even to root) and
// access(W_OK) agrees. Windows: a probe file made in the folder with a unique
// name is created and deleted again; the folder's read-only attribute, which
// Windows does not apply to folders, plays no part.
bool folderWritable(const std::string& folder);

// Creates folder and its missing parents; mode is the permission bits of the
// folders made on Linux (Windows gives them the default security of their
// parent). True when folder is a folder afterwards.
bool makeFolders(const std::string& folder, unsigned mode = 0700);

}  // namespace platform
