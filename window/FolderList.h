#pragma once
// The folder list and the drive selector of the main window: the rows the
// folder list shows for a folder, and the text the selector shows for a
// drive. Paths and names are the file system's bytes.

#include "platform/Drives.h"

#include <string>
#include <vector>

namespace window {

struct FolderRow {
  std::string text;  // the root's path, else the folder's own name
  std::string path;  // the folder the row stands for
  int level;         // how deep below the root: indented by that many steps
  bool open;         // the folders of the path are open, the subfolders closed
  friend bool operator==(const FolderRow&, const FolderRow&) = default;
};

struct FolderRows {
  std::vector<FolderRow> rows;
  int current = 0;  // the row of the folder itself
};

// The rows for folder (absolute and normal, see normalFolder) and its
// subfolders (names, in list order): the root first, then each part of the
// path one level deeper down to the folder itself, the current row, then the
// subfolders one level below the folder.
FolderRows folderRows(const std::string& folder, const std::vector<std::string>& subfolders);

// path made absolute (against the process's current folder) and lexically
// normal, without a trailing '/' (except "/"). Throws platform::IoError for
// an empty path or when the current folder cannot be had.
std::string normalFolder(const std::string& path);

// What the drive selector shows for drive: its mount path, and its label in
// brackets after two blanks when it has one that is not the path itself.
std::string driveText(const platform::Drive& drive);

}  // namespace window
