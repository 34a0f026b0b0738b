/*
 * Turns a folder into the rows of a folder list. First comes its chain of parents from the root
 * down, each one level deeper than the last. Its subfolders then follow one level below it. The
 * file also normalises folder paths and labels drives.
 */
#include "window/FolderList.h"

#include "platform/Folders.h"
#include "platform/IoError.h"
#include "platform/Paths.h"

#include <algorithm>

namespace window {

FolderRows folderRows(const std::string& folder, const std::vector<std::string>& subfolders) {
  // The folder and every folder that holds it, up to the root.
  std::vector<std::string> path{folder};
  for (;;) {
    std::string up = platform::folderOf(path.back());
    // The walk stops once folderOf no longer shortens the path; a result just as long also ends
    // it.
    if (up.size() >= path.back().size()) break;  // the root holds itself
    path.push_back(std::move(up));
  }
  std::reverse(path.begin(), path.end());

  FolderRows result;
  for (std::size_t level = 0; level < path.size(); ++level) {
    const std::string& p = path[level];
    // The root row shows its full path and deeper rows show only their names. For a folder two
    // below the root, current is 2 and every subfolder row is at level 3.
    result.rows.push_back({level == 0 ? p : platform::nameOf(p), p, static_cast<int>(level), true});
  }
  result.current = static_cast<int>(path.size()) - 1;
  for (const std::string& name : subfolders)
    result.rows.push_back({name, platform::joinPath(folder, name), result.current + 1, false});
  return result;
}

std::string normalFolder(const std::string& path) { return platform::normalFolder(path); }

std::string driveText(const platform::Drive& drive) {
  std::string text = drive.mountPath;
  // The label is added only when it is set and differs from the mount path.
  if (!drive.label.empty() && drive.label != drive.mountPath) text += "  [" + drive.label + "]";
  return text;
}

}  // namespace window
