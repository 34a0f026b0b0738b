#pragma once
// Folder paths written one way, so that they can be compared, shown and
// walked part by part. By the path's text alone: the disk is never asked.
//
// Two forms, both available on every system (the native one is the default):
// - POSIX: '/' separates the parts; a path starting with '/' is absolute, and
//   "/" is the root.
// - Windows: '\' and '/' both separate, '\' is what is written. A path is
//   absolute when it starts with a drive and a separator ("C:\Texts",
//   "c:/x") or with two separators, a server and a share ("\\srv\docs\a",
//   the share "\\srv\docs" being its root). The roots are "C:\" (the drive
//   letter in upper case, the separator kept: "C:" alone names the drive's
//   current folder) and "\\srv\docs". A path with a drive but no separator
//   after it ("C:a") counts from that drive's current folder, one starting
//   with a single separator ("\a") from the current drive's root. A path
//   starting with "\\?\" or "\\.\" is passed to the system as it is and is
//   left exactly as written.
//
// In both forms "." parts and repeated separators are dropped, and so is a
// separator at the end (not that of the POSIX root "/" or a drive root
// "C:\"); an empty path or one of "." parts alone is ".". A ".." part above
// the root is dropped ("/.." is "/", "C:\.." is "C:\"); at the start of a
// relative path it stays ("../a").

#include <string>
#include <string_view>

namespace platform {

enum class PathStyle { Posix, Windows };

#ifdef _WIN32
inline constexpr PathStyle kNativePathStyle = PathStyle::Windows;
#else
inline constexpr PathStyle kNativePathStyle = PathStyle::Posix;
#endif

// True for a path that names the same place whatever the current folder and
// drive are: "/a" (POSIX), "C:\a" or "\\srv\docs" (Windows).
bool isAbsolutePath(std::string_view path, PathStyle style = kNativePathStyle);

// The path written one way without changing what it names. A POSIX ".." part
// is kept ("/a/b/../c" stays so): b may be a symbolic link, and the system
// climbs from where the link leads. Windows resolves ".." by the text before
// it looks at the disk, and so does this for the Windows form ("C:\a\..\b" is
// "C:\b"). For paths that are compared (the executable's folder) and for
// folders that are created.
std::string tidyPath(std::string_view path, PathStyle style = kNativePathStyle);

// The path with every ".." part also resolved by the text: the part before it
// goes ("/a/b/../c" is "/a/c"), as a file manager climbs the folders it shows
// from the root down. For a POSIX path this is what std::filesystem's
// lexically_normal gives, without a separator at the end.
std::string lexicallyNormalPath(std::string_view path, PathStyle style = kNativePathStyle);

// Path, when relative, put under currentFolder (an absolute path), then
// lexically normal. Windows: "\a" goes to the root of currentFolder's drive
// or share; "C:a" goes under currentFolder when that lies on drive C, else
// under "C:\" (the current folders Windows keeps for other drives are not
// looked at).
std::string absoluteNormalPath(std::string_view path, std::string_view currentFolder,
                               PathStyle style = kNativePathStyle);

}  // namespace platform
