/*
 * Checks listing rules shared by every platform: hidden files are skipped, names sort ignoring
 * case, and a ';'-separated mask applies its patterns in turn. It also checks when a ListingWatch
 * is told. Each test lists a fresh TempFolder. The watch tests pair a count with a callback, then
 * check how often it runs and that it runs during the reading.
 */
#include "platform/FolderListing.h"
#include "platform/IoError.h"
#include "tests/support/NumberedFiles.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using testsupport::TempFolder;

TEST(ListFiles, ListsVisibleFilesSortedIgnoringCase) {
  TempFolder dir;
  dir.createFile("a.txt");
  dir.createFile("B.txt");
  dir.createHiddenFile(".c.txt");
  dir.createFile("d.md");
  EXPECT_THAT(listFiles(dir.path(), "*.txt"), ElementsAre("a.txt", "B.txt"));
  EXPECT_THAT(listFiles(dir.path(), "*.*"), ElementsAre("a.txt", "B.txt", "d.md"));
}

// Each pattern matches on its own and the results are merged in sorted order, so a name found by
// two patterns appears twice, side by side. In "*.md;*.MD;c*", all three patterns find c.md, which
// also shows that "*.MD" ignores case.
TEST(ListFiles, NameFoundByTwoPatternsIsListedTwiceSideBySide) {
  TempFolder dir;
  dir.createFile("a.txt");
  dir.createFile("b.tar.gz");
  dir.createFile("c.md");
  dir.createFile("Makefile");
  EXPECT_THAT(listFiles(dir.path(), "*.t*;*.*"),
              ElementsAre("a.txt", "a.txt", "b.tar.gz", "b.tar.gz", "c.md", "Makefile"));
  EXPECT_THAT(listFiles(dir.path(), "*.md;*.MD;c*"), ElementsAre("c.md", "c.md", "c.md"));
}

// Empty pieces between semicolons are skipped, not treated as match-all: ";*.txt;" finds only what
// "*.txt" finds.
TEST(ListFiles, EmptyPatternsFindNothing) {
  TempFolder dir;
  dir.createFile("a.txt");
  EXPECT_THAT(listFiles(dir.path(), ""), IsEmpty());
  EXPECT_THAT(listFiles(dir.path(), ";"), IsEmpty());
  EXPECT_THAT(listFiles(dir.path(), ";*.txt;"), ElementsAre("a.txt"));
  EXPECT_THAT(listFiles(dir.path(), "*.none"), IsEmpty());
}

// A pattern containing a path separator matches no name, so a mask can never reach a parent or
// child folder. After the failing "inner\\*", the next pattern still applies.
TEST(ListFiles, MaskWithAPathListsNothingOfAnotherFolder) {
  TempFolder dir;
  dir.createFolder("inner");
  dir.createFile("inner/a.txt");
  dir.createFile("b.txt");
  EXPECT_THAT(listFiles(dir.at("inner"), "../*.txt"), IsEmpty());
  EXPECT_THAT(listFiles(dir.path(), "inner/*"), IsEmpty());
  EXPECT_THAT(listFiles(dir.path(), "inner\\*;*.txt"), ElementsAre("b.txt"));
}

// Names no two of which are the same name to any system: ignoring case, by
// code point of the folded characters, ё right after е.
TEST(ListFiles, SortOrderIgnoresCase) {
  TempFolder dir;
  for (const char* name : {"b", "A", "C", "я", "Ё", "Е", "ж", "_x", "10", "9"}) dir.createFile(name);
  EXPECT_THAT(listFiles(dir.path(), "*"), ElementsAre("10", "9", "_x", "A", "b", "C", "Е", "Ё", "ж", "я"));
}

// Each case gives: files created, mask, expected list size, the watch's count, and times told. The
// callback runs once when the running total of names found reaches the count. It never runs if the
// total stays below the count, or if the count is 0. For example, 51 files with "*.txt;*.t*" give
// 102 finds, passing 101, so it is told once; 50 files give 100, so it is never told.
TEST(ListingWatch, IsToldOnceWhenTheNamesFoundReachItsCount) {
  struct Case {
    int files;  // f000.txt, f001.txt, ...
    const char* mask;
    std::size_t listed;
    std::size_t names;
    int told;
  };
  const Case cases[] = {
      {101, "*.txt", 101, 101, 1},     {100, "*.txt", 100, 101, 0},
      {51, "*.txt;*.t*", 102, 101, 1}, {50, "*.txt;*.t*", 100, 101, 0},  // a name found twice counts twice
      {150, "*.txt", 150, 101, 1},     {150, "*.md", 0, 101, 0},
      {150, "*.txt", 150, 0, 0},       {100, "*", 100, 101, 0},  // folders and hidden files do not count
  };
  for (const Case& c : cases) {
    TempFolder dir;
    // The folders and the hidden file sit beside the numbered files, so the last case shows they
    // do not count: "*" over 100 files stays at 100.
    testsupport::createNumberedFiles(dir, c.files);
    dir.createFolder("sub");
    dir.createFolder("sub.txt");
    dir.createHiddenFile(".hidden.txt");
    const std::string shown = std::to_string(c.files) + " files, mask " + c.mask;
    int told = 0;
    const ListingWatch watch{c.names, [&] { ++told; }};
    EXPECT_EQ(listFiles(dir.path(), c.mask, watch).size(), c.listed) << shown;
    EXPECT_EQ(told, c.told) << shown;
    told = 0;
    // readFolder must tell the watch the same number of times, so reading the subfolders adds
    // nothing to the total.
    readFolder(dir.path(), c.mask, watch);
    EXPECT_EQ(told, c.told) << shown << " (with the subfolders)";
  }
}

TEST(ListingWatch, IsToldWhileTheFolderIsReadNotAfter) {
  // Told as the names are found: an error it raises ends the reading.
  TempFolder dir;
  for (int i = 0; i < 10; ++i) dir.createFile("f" + std::to_string(i));
  // The callback throws once 3 names are found. The exception must escape both calls, which shows
  // the watch is told while reading; with a count of 11 over 10 files, it never runs.
  const ListingWatch watch{3, [] { throw IoError(EIO); }};
  EXPECT_THROW(listFiles(dir.path(), "*", watch), IoError);
  EXPECT_THROW(readFolder(dir.path(), "*", watch), IoError);
  EXPECT_NO_THROW(listFiles(dir.path(), "*", ListingWatch{11, [] { throw IoError(EIO); }}));
}

}  // namespace
}  // namespace platform
