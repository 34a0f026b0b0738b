// The folder list's rows for a folder and the drive selector's texts.

#include "platform/Paths.h"
#include "window/FolderList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window {
namespace {

// Each case expects one row per part of the path, from the root at level 0 and one level deeper
// per part, then the subfolders in the order given at one level below the folder. For example,
// "/home/u" gives rows at levels 0, 1 and 2, the subfolders at level 3, and current 2. The fourth
// field is true for the path's rows and false for the subfolder rows.
TEST(FolderRows, TheRootThenEachPartOneLevelDeeperThenTheSubfoldersOneBelowTheFolder) {
  const struct {
    const char* what;
    std::string folder;
    std::vector<std::string> subfolders;
    std::vector<FolderRow> rows;
    int current;
  } cases[] = {
      {"a folder two levels down",
       "/home/u",
       {"Alpha", "beta"},
       {{"/", "/", 0, true},
        {"home", "/home", 1, true},
        {"u", "/home/u", 2, true},
        {"Alpha", platform::joinPath("/home/u", "Alpha"), 3, false},
        {"beta", platform::joinPath("/home/u", "beta"), 3, false}},
       2},
      {"the root",
       "/",
       {"etc", "home"},
       {{"/", "/", 0, true},
        {"etc", platform::joinPath("/", "etc"), 1, false},
        {"home", platform::joinPath("/", "home"), 1, false}},
       0},
      {"no subfolders", "/srv", {}, {{"/", "/", 0, true}, {"srv", "/srv", 1, true}}, 1},
      {"names kept as their bytes",
       "/\xCF\xE0\xEF\xEA\xE0",
       {"\xD0\x90"},
       {{"/", "/", 0, true},
        {"\xCF\xE0\xEF\xEA\xE0", "/\xCF\xE0\xEF\xEA\xE0", 1, true},
        {"\xD0\x90", platform::joinPath("/\xCF\xE0\xEF\xEA\xE0", "\xD0\x90"), 2, false}},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The subfolder paths in the expected rows are built with joinPath, so the rows must join
    // names the same way and not add a '/' of their own.
    const FolderRows rows = folderRows(c.folder, c.subfolders);
    EXPECT_EQ(rows.rows, c.rows);
    EXPECT_EQ(rows.current, c.current);
    // In every case, current must index the row whose path is the folder itself, whatever the
    // folder's depth.
    EXPECT_EQ(rows.rows[static_cast<std::size_t>(rows.current)].path, c.folder);
  }
}

// driveText joins the mount path and the label with two blanks and square brackets. An empty label
// gives the path alone, and so does a label equal to the path. A label with blanks inside is
// copied unchanged.
TEST(DriveText, TheMountPathAndALabelInBracketsWhenThereIsOne) {
  const struct {
    const char* what;
    platform::Drive drive;
    std::string text;
  } cases[] = {
      {"a label", {"/media/u/STICK", "STICK"}, "/media/u/STICK  [STICK]"},
      {"no label", {"/mnt/disk", ""}, "/mnt/disk"},
      {"the label is the path: never twice", {"/", "/"}, "/"},
      {"a label with blanks", {"/media/u/My Disk", "My Disk"}, "/media/u/My Disk  [My Disk]"},
  };
  for (const auto& c : cases) EXPECT_EQ(driveText(c.drive), c.text) << c.what;
}

}  // namespace
}  // namespace window
