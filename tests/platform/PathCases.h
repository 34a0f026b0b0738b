#pragma once
// A path taken apart and a name put beside it, checked the same way for the
// paths of every system (PathsTest.cpp) and for Windows' own forms
// (PathsWindowsTest.cpp).

#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <string>

namespace platformtest {

struct PathCase {
  std::string path;
  std::string folder;  // folderOf
  std::string name;    // nameOf
  std::string beside;  // pathBeside(path, "x.ini")
};

// The path's folder, name and a name put beside it are what c says, and the
// folder as written and the name make up the path again.
inline void expectTakenApart(const PathCase& c) {
  SCOPED_TRACE("path \"" + c.path + "\"");
  EXPECT_EQ(platform::folderOf(c.path), c.folder);
  EXPECT_EQ(platform::nameOf(c.path), c.name);
  EXPECT_EQ(platform::pathBeside(c.path, "x.ini"), c.beside);
  EXPECT_EQ(platform::pathBeside(c.path, platform::nameOf(c.path)), c.path);
}

}  // namespace platformtest
