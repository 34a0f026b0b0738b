#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Each path taken apart, and a name put beside it: the same on every system,
// since Windows takes '/' for a separator too.
struct PathCase {
  std::string path;
  std::string folder;  // folderOf
  std::string name;    // nameOf
  std::string beside;  // pathBeside(path, "x.ini")
};

const PathCase kPathCases[] = {
    {"/home/u/a.txt", "/home/u", "a.txt", "/home/u/x.ini"},
    {"/a.txt", "/", "a.txt", "/x.ini"},
    {"/", "/", "", "/x.ini"},
    {"a.txt", ".", "a.txt", "x.ini"},
    {"", ".", "", "x.ini"},
    {"a/b/", "a/b", "", "a/b/x.ini"},  // the trailing slash is the last one
    {"a//b", "a/", "b", "a//x.ini"},   // slashes kept as written
    {"//a", "/", "a", "//x.ini"},
    {"./a", ".", "a", "./x.ini"},
    {"../a/b", "../a", "b", "../a/x.ini"},
    {"/media/\xD0\x94\xD0\xB8\xD1\x81\xD0\xBA", "/media", "\xD0\x94\xD0\xB8\xD1\x81\xD0\xBA", "/media/x.ini"},
};

TEST(Paths, TakenApartAtTheLastSlash) {
  for (const PathCase& c : kPathCases) {
    SCOPED_TRACE("path \"" + c.path + "\"");
    EXPECT_EQ(folderOf(c.path), c.folder);
    EXPECT_EQ(nameOf(c.path), c.name);
    EXPECT_EQ(pathBeside(c.path, "x.ini"), c.beside);
    // The folder as written and the name make up the path again.
    EXPECT_EQ(pathBeside(c.path, nameOf(c.path)), c.path);
  }
}

}  // namespace
}  // namespace platform
