#pragma once
// The form of a path that Windows' wide calls take (Windows only). Paths are
// UTF-8 inside the program (an unpaired surrogate as WTF-8) and become
// UTF-16 here, at the call.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// From this many UTF-16 units on a path takes the long form below: the old
// limit is 260 units for a file and 248 for a folder being created.
inline constexpr std::size_t kLongPathFrom = 248;

// path as the system calls take it. A path shorter than kLongPathFrom units
// is only converted: the system makes it full itself. A longer one is made
// full and normal as the system makes a short one (GetFullPathNameW: from the
// current folder when relative, '/' read as '\', "." and ".." parts resolved,
// dots and spaces at the end of the last part dropped) and prefixed "\\?\",
// which lifts the limit: "C:\..." becomes "\\?\C:\...", "\\server\share\..."
// becomes "\\?\UNC\server\share\...". A path already written with "\\?\" or
// "\\.\" is only converted.
std::wstring systemPath(const std::string& path);

// The path of name inside folder in the same form: the folder as systemPath
// gives it when folder, backslash and name together reach kLongPathFrom
// units, then one backslash (none when the folder already ends with one),
// then name exactly as given, so that a search pattern keeps its wildcards
// and a dot at its end.
std::wstring systemPathIn(const std::string& folder, std::string_view name);

// A path the system gave back, UTF-8 and without the "\\?\" prefix:
// "\\?\C:\..." becomes "C:\...", "\\?\UNC\server\share\..." becomes
// "\\server\share\...".
std::string fromSystemPath(std::wstring_view path);

// The full path of the file or folder path names, every link on the way
// followed, in the usual form ("C:\...", "\\server\share\...", without
// "\\?\"); nullopt when path cannot be opened (whoever holds it: no access
// is asked for) or its name cannot be learnt.
std::optional<std::string> finalPath(const std::string& path);

}  // namespace platform
