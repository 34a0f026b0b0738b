/*
 * Checks, on a POSIX file system, which entries listFiles, listSubfolders and readFolder return
 * and in what order, and how fileExists and directoryExists treat symbolic links. Each test builds
 * its entries in a fresh TempFolder and compares the results with gmock matchers. ElementsAre
 * fixes the order, so each expected list is also a statement of the sort order. The error tests
 * catch IoError and check both errorNumber() and the what() text. One test lowers the open-file
 * limit and must restore it before it asserts anything else.
 */
#include "platform/FolderListing.h"
#include "platform/IoError.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

using testsupport::TempFolder;

// Builds one entry of every kind: a plain file, a read-only file, a folder, links to a file and to
// a folder, a broken link, a FIFO and a Unix socket. All of them have .txt names, so a mask alone
// cannot exclude any of them.
TEST(ListFiles, ListsOnlyRegularFilesAndLinksToThem) {
  TempFolder dir;
  dir.createFile("plain.txt");
  dir.createFile("readonly.txt");
  // Mode 0444 only removes write permission, and the file is still expected in the listing.
  ASSERT_EQ(chmod(dir.at("readonly.txt").c_str(), 0444), 0);
  dir.createFolder("sub.txt");
  dir.createLink("plain.txt", "link-to-file.txt");
  dir.createLink("sub.txt", "link-to-folder.txt");
  dir.createLink("nowhere.txt", "broken-link.txt");
  ASSERT_EQ(mkfifo(dir.at("pipe.txt").c_str(), 0644), 0);
  {
    // The socket is needed only for the entry its bind leaves in the folder; closing it afterwards
    // keeps that path on disk.
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir.at("socket.txt");
    // copy() writes no terminator, so the path must be strictly shorter than sun_path, and the
    // zeroed address{} supplies the final zero byte. For example, a 107-byte path in a 108-byte
    // sun_path ends with a zero byte.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(s);
  }
  // In "*.txt;sub*", the second pattern matches only the folder sub.txt, so it adds nothing. Every
  // mask gives the same three names, each listed once.
  for (const char* mask : {"*.*", "*", "*.txt", "*.txt;sub*"})
    EXPECT_THAT(listFiles(dir.path(), mask), ElementsAre("link-to-file.txt", "plain.txt", "readonly.txt"))
        << "mask " << mask;
  // Masks that match only non-regular entries must give an empty list, not an error.
  for (const char* mask : {"sub.txt", "pipe*", "socket.txt", "broken*", "link-to-folder.txt"})
    EXPECT_THAT(listFiles(dir.path(), mask), IsEmpty()) << "mask " << mask;
}

// Names with a newline, bytes that are not valid UTF-8, a leading dash, a space, quotes or
// Cyrillic letters must come back unchanged.
TEST(ListFiles, KeepsUnusualNamesByteForByte) {
  TempFolder dir;
  const std::vector<std::string> names = {"line\nbreak.txt", std::string("bad\xff\xfe.txt"),
                                          "-rf.txt",         "with space.txt",
                                          "quo\"te's.txt",   "Привет.txt"};
  for (const std::string& name : names) dir.createFile(name);
  const std::vector<std::string> listed = listFiles(dir.path(), "*.txt");
  EXPECT_THAT(listed, ::testing::UnorderedElementsAreArray(names));
  // A byte that is not valid UTF-8 in the mask still matches that same byte in a name.
  EXPECT_THAT(listFiles(dir.path(), "*\xff*"), ElementsAre(std::string("bad\xff\xfe.txt")));
  // An upper-case Cyrillic mask finds the lower-case name, so matching ignores case beyond ASCII.
  EXPECT_THAT(listFiles(dir.path(), "ПРИВЕТ.*"), ElementsAre("Привет.txt"));
}

TEST(ListFiles, SortOrderIgnoresCaseAndIsDeterministic) {
  TempFolder dir;
  // Comparison is by character, not by number, so "10" comes before "9". Ё and ё sort right after
  // Е and before ж, even though ё's code point lies past я.
  for (const char* name : {"b", "a", "A", "C", "я", "Ё", "ё", "Е", "ж", "_x", "10", "9"}) dir.createFile(name);
  // Equal ignoring case: byte order ("A" before "a", "Ё" before "ё").
  EXPECT_THAT(listFiles(dir.path(), "*"),
              ElementsAre("10", "9", "_x", "A", "a", "b", "C", "Е", "Ё", "ё", "ж", "я"));
}

// Each folder is tried with "*.*" and with an empty mask. The error must therefore come from
// opening the folder, even when no pattern could match anything.
TEST(ListFiles, FolderThatCannotBeOpenedThrowsIoError) {
  TempFolder dir;
  dir.createFile("file");
  const struct {
    std::string folder;
    int error;
    const char* text;
  } cases[] = {
      {dir.at("missing"), ENOENT, "File not found"},
      {dir.at("missing/deeper"), ENOENT, "File not found"},
      {dir.at("file"), ENOTDIR, "Invalid filename"},
      {dir.at("file/below"), ENOTDIR, "Invalid filename"},
  };
  for (const auto& c : cases) {
    for (const char* mask : {"*.*", ""}) {
      try {
        listFiles(c.folder, mask);
        // Reached only when listFiles returns instead of throwing.
        ADD_FAILURE() << "no error for " << c.folder;
      } catch (const IoError& e) {
        EXPECT_EQ(e.errorNumber(), c.error) << c.folder;
        EXPECT_STREQ(e.what(), c.text) << c.folder;
      }
    }
    // listSubfolders must fail on the same folders; only the type of the exception is checked.
    EXPECT_THROW(listSubfolders(c.folder), IoError) << c.folder;
  }
}

TEST(ListFiles, RunningOutOfFileHandlesThrowsTooManyOpenFiles) {
  TempFolder dir;
  dir.createFile("a.txt");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  // dup(0) returns the lowest free descriptor number. Closing it again and making that number the
  // soft limit keeps every lower descriptor usable but makes the next open fail with EMFILE. For
  // example, with 0 to 2 open, dup gives 3, and a limit of 3 allows only descriptors 0 to 2.
  const int lowestFree = dup(0);
  ASSERT_GE(lowestFree, 0);
  close(lowestFree);
  // Only rlim_cur changes; the hard limit stays, so the saved limit can be set back afterwards.
  rlimit tight = saved;
  tight.rlim_cur = static_cast<rlim_t>(lowestFree);  // no further handle can be opened
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
  int error = 0;
  std::string text;
  // The outcome is only recorded here. All checks wait until the limit is restored, so that they
  // run under the normal limit.
  try {
    listFiles(dir.path(), "*.*");
  } catch (const IoError& e) {
    error = e.errorNumber();
    text = e.what();
  }
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
  EXPECT_EQ(error, EMFILE);
  EXPECT_EQ(text, "Too many open files");
  // With the limit restored, the same folder must list normally again.
  EXPECT_THAT(listFiles(dir.path(), "*.*"), ElementsAre("a.txt"));
}

// The expected list leaves out the dot-folder, the plain file, the link to a file and the broken
// link, and includes the link to a folder. "Delta-link" falls between "beta" and "gamma dir"
// because case is ignored.
TEST(ListSubfolders, ListsVisibleFoldersAndLinksToFoldersSortedIgnoringCase) {
  TempFolder dir;
  dir.createFolder("beta");
  dir.createFolder("Alpha");
  dir.createFolder(".hidden");
  dir.createFolder("gamma dir");
  dir.createLink("beta", "Delta-link");
  dir.createLink("nowhere", "broken");
  dir.createFile("file");
  dir.createLink("file", "link-to-file");
  EXPECT_THAT(listSubfolders(dir.path()), ElementsAre("Alpha", "beta", "Delta-link", "gamma dir"));
}

// For every mask, readFolder's two lists must equal what listFiles and listSubfolders return
// separately. The subfolders do not depend on the mask, so even "" yields all visible folders.
TEST(ReadFolder, GivesTheFilesAndTheSubfoldersOfOneReading) {
  TempFolder dir;
  dir.createFolder("docs");
  dir.createFolder("b.txt");
  dir.createFolder(".git");
  dir.createFile("a.txt");
  dir.createFile("C.TXT");
  dir.createFile("notes.md");
  dir.createLink("a.txt", "link.txt");
  dir.createLink("docs", "docs-link.txt");
  dir.createLink("nowhere", "broken.txt");
  for (const char* mask : {"*.txt", "*.t*;*.*", "", "*.md"}) {
    const platform::FolderContents contents = platform::readFolder(dir.path(), mask);
    EXPECT_EQ(contents.files, listFiles(dir.path(), mask)) << "mask " << mask;
    EXPECT_EQ(contents.subfolders, listSubfolders(dir.path())) << "mask " << mask;
  }
  // b.txt is a folder and broken.txt a broken link, so neither counts as a file; C.TXT sorts after
  // a.txt because case is ignored.
  EXPECT_THAT(platform::readFolder(dir.path(), "*.txt").files, ElementsAre("a.txt", "C.TXT", "link.txt"));
  EXPECT_THAT(platform::readFolder(dir.path(), "").subfolders, ElementsAre("b.txt", "docs", "docs-link.txt"));
  EXPECT_THROW(platform::readFolder(dir.at("missing"), "*.*"), platform::IoError);
}

// Both queries follow links: lf counts as a file, ld as a folder, and a broken link as neither.
TEST(FileQueries, ExistenceFollowsLinks) {
  TempFolder dir;
  dir.createFile("f");
  dir.createFolder("d");
  dir.createLink("f", "lf");
  dir.createLink("d", "ld");
  dir.createLink("none", "broken");
  EXPECT_TRUE(fileExists(dir.at("f")));
  EXPECT_TRUE(fileExists(dir.at("lf")));
  EXPECT_FALSE(fileExists(dir.at("d")));
  EXPECT_FALSE(fileExists(dir.at("broken")));
  EXPECT_FALSE(fileExists(dir.at("none")));
  EXPECT_TRUE(directoryExists(dir.at("d")));
  EXPECT_TRUE(directoryExists(dir.at("ld")));
  EXPECT_FALSE(directoryExists(dir.at("f")));
  EXPECT_FALSE(directoryExists(dir.at("none")));
  EXPECT_FALSE(directoryExists(""));
}

}  // namespace
}  // namespace platform
