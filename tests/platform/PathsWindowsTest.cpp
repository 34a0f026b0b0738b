#include "platform/Paths.h"
#include "tests/platform/PathCases.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Paths, JoinedWithOneBackslashBetweenFolderAndName) {
  const struct {
    std::string folder, name, joined;
  } cases[] = {
      {"C:\\", "a.txt", "C:\\a.txt"},
      {"C:\\Texts", "a.txt", "C:\\Texts\\a.txt"},
      {"C:\\Texts\\", "a.txt", "C:\\Texts\\a.txt"},
      {"C:/Texts/", "a.txt", "C:/Texts/a.txt"},  // a slash ends a folder too
      {"\\\\server\\share", "a.txt", "\\\\server\\share\\a.txt"},
      {"", "a.txt", "a.txt"},
      {"a\\\\", "b", "a\\\\b"},  // only the missing backslash is added, none removed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("folder \"" + c.folder + "\", name \"" + c.name + "\"");
    EXPECT_EQ(joinPath(c.folder, c.name), c.joined);
  }
}

// Backslash and slash both separate; a drive root keeps its backslash, and
// "C:" alone is the drive's current folder.
TEST(Paths, TakenApartAtTheLastBackslashOrSlash) {
  const platformtest::PathCase cases[] = {
      {"C:\\Texts\\a.txt", "C:\\Texts", "a.txt", "C:\\Texts\\x.ini"},
      {"C:\\a.txt", "C:\\", "a.txt", "C:\\x.ini"},
      {"C:\\", "C:\\", "", "C:\\x.ini"},
      {"c:/Texts/a.txt", "c:/Texts", "a.txt", "c:/Texts/x.ini"},
      {"C:\\Texts/sub\\a.txt", "C:\\Texts/sub", "a.txt", "C:\\Texts/sub\\x.ini"},
      {"C:a.txt", "C:", "a.txt", "C:x.ini"},
      {"C:", "C:", "", "C:x.ini"},
      {"\\a.txt", "\\", "a.txt", "\\x.ini"},
      {"\\\\server\\share\\a.txt", "\\\\server\\share", "a.txt", "\\\\server\\share\\x.ini"},
      {"a.txt", ".", "a.txt", "x.ini"},
      {"C:\\\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0\\\xCE\xA3.txt",
       "C:\\\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0", "\xCE\xA3.txt",
       "C:\\\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0\\x.ini"},
  };
  for (const platformtest::PathCase& c : cases) platformtest::expectTakenApart(c);
}

}  // namespace
}  // namespace platform
