#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Paths, JoinedWithOneSlashBetweenFolderAndName) {
  const struct {
    std::string folder, name, joined;
  } cases[] = {
      {"/home/u/Texts", "a.txt", "/home/u/Texts/a.txt"},
      {"/home/u/Texts/", "a.txt", "/home/u/Texts/a.txt"},
      {"/", "a.txt", "/a.txt"},
      {"", "a.txt", "a.txt"},
      {".", "a.txt", "./a.txt"},
      {"a//", "b", "a//b"},  // only the missing slash is added, none removed
      {"a", "", "a/"},
      {"a\\", "b", "a\\/b"},  // a backslash is a plain character of a name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("folder \"" + c.folder + "\", name \"" + c.name + "\"");
    EXPECT_EQ(joinPath(c.folder, c.name), c.joined);
  }
}

// Neither a backslash nor "C:" means anything to a Linux path.
TEST(Paths, BackslashesAndDriveLettersArePlainCharacters) {
  const struct {
    std::string path, folder, name;
  } cases[] = {
      {"dir/a\\b.txt", "dir", "a\\b.txt"},
      {"C:\\a.txt", ".", "C:\\a.txt"},
      {"C:a.txt", ".", "C:a.txt"},
      {"/media/C:/a.txt", "/media/C:", "a.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("path \"" + c.path + "\"");
    EXPECT_EQ(folderOf(c.path), c.folder);
    EXPECT_EQ(nameOf(c.path), c.name);
    EXPECT_EQ(pathBeside(c.path, "x.ini"), c.folder == "." ? "x.ini" : c.folder + "/x.ini");
  }
}

}  // namespace
}  // namespace platform
