// The program's own folders, what only Linux has of them: symbolic links and
// the environment's folders.

#include "platform/Folders.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

using testsupport::TempFolder;

// realPath resolves every link, including a link reached through another link. A ".." after a link
// goes to the parent of the link's target. Results are compared against realPath of the temp
// folder, which may itself sit behind a link; a dangling link gives nullopt.
TEST(FoldersPosix, RealPathFollowsEveryLink) {
  TempFolder temp;
  temp.createFolder("real/inner");
  temp.createLink("real", "link");
  temp.createLink("link/inner", "deep");
  const std::optional<std::string> real = realPath(temp.path());
  ASSERT_TRUE(real.has_value());
  EXPECT_EQ(realPath(temp.at("deep")), *real + "/real/inner");
  EXPECT_EQ(realPath(temp.at("link/inner/..")), *real + "/real");
  temp.createLink("nowhere", "dangling");
  EXPECT_EQ(realPath(temp.at("dangling")), std::nullopt);
}

// executablePath must already be fully resolved, so resolving it again changes nothing.
TEST(FoldersPosix, TheExecutablePathHasNoLinks) {
  const std::string path = executablePath();
  EXPECT_EQ(realPath(path), path);
}

// An absolute HOME is taken as it is, and roamingAppData stays empty. A relative HOME is not used
// as given, and any home returned instead must be absolute; HOME is restored or unset at the end.
TEST(FoldersPosix, UserFoldersComeFromTheEnvironmentOrTheAccount) {
  const char* oldHome = std::getenv("HOME");
  const std::string saved = oldHome ? oldHome : "";
  ::setenv("HOME", "/srv/someone", 1);
  UserFolders folders = userFolders();
  EXPECT_EQ(folders.home, std::optional<std::string>("/srv/someone"));
  EXPECT_EQ(folders.roamingAppData, std::nullopt);
  ::setenv("HOME", "relative/home", 1);
  folders = userFolders();
  EXPECT_NE(folders.home, std::optional<std::string>("relative/home"));
  if (folders.home) {
    EXPECT_EQ(folders.home->front(), '/');
  }
  if (oldHome)
    ::setenv("HOME", saved.c_str(), 1);
  else
    ::unsetenv("HOME");
}

}  // namespace
}  // namespace platform
