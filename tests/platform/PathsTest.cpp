#include "platform/Paths.h"
#include "tests/platform/PathCases.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using platformtest::PathCase;

// Each path taken apart, and a name put beside it: the same on every system,
// since Windows takes '/' for a separator too.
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
  for (const PathCase& c : kPathCases) platformtest::expectTakenApart(c);
}

}  // namespace
}  // namespace platform
