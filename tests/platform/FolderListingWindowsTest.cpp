#include "platform/FolderListing.h"
#include "platform/IoError.h"
#include "platform/Paths.h"
#include "platform/SystemPath.h"
#include "platform/WideText.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <windows.h>

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

using testsupport::TempFolder;

void addAttributes(const std::string& path, DWORD attributes) {
  const std::wstring wide = systemPath(path);
  ASSERT_TRUE(SetFileAttributesW(wide.c_str(), GetFileAttributesW(wide.c_str()) | attributes)) << path;
}

// The 8.3 alias the volume keeps for a name, or nothing.
std::string aliasOf(const std::string& path) {
  WIN32_FIND_DATAW entry;
  const HANDLE h =
      FindFirstFileExW(systemPath(path).c_str(), FindExInfoStandard, &entry, FindExSearchNameMatch, nullptr, 0);
  if (h == INVALID_HANDLE_VALUE) return {};
  FindClose(h);
  return fromWide(entry.cAlternateFileName);
}

// The system matches through a long name's 8.3 alias too: "*.htm" finds
// "longname.html" by its alias "LONG~1.HTM", which is what Windows itself
// does in a folder of that volume.
TEST(ListFiles, ALongNameIsFoundThroughItsAlias) {
  TempFolder dir;
  dir.createFile("longname.html");
  dir.createFile("Another long file.text");
  dir.createFile("short.htm");
  const std::string alias = aliasOf(dir.at("longname.html"));
  if (alias.empty()) GTEST_SKIP() << "this volume keeps no 8.3 aliases";
  EXPECT_THAT(listFiles(dir.path(), "*.htm"), ElementsAre("longname.html", "short.htm"));
  EXPECT_THAT(listFiles(dir.path(), "*.tex"), ElementsAre("Another long file.text"));
  EXPECT_THAT(listFiles(dir.path(), alias), ElementsAre("longname.html"));
  EXPECT_THAT(listFiles(dir.path(), "*.html"), ElementsAre("longname.html"));  // the long name as ever
}

// Hidden and system entries are left out, files and folders alike; read-only
// and archive files are listed.
TEST(ListFiles, LeavesOutHiddenAndSystemEntries) {
  TempFolder dir;
  addAttributes(dir.createFile("plain.txt"), FILE_ATTRIBUTE_ARCHIVE);
  testsupport::makeReadOnly(dir.createFile("readonly.txt"));
  addAttributes(dir.createFile("hidden.txt"), FILE_ATTRIBUTE_HIDDEN);
  addAttributes(dir.createFile("system.txt"), FILE_ATTRIBUTE_SYSTEM);
  addAttributes(dir.createFile("both.txt"), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  dir.createFolder("folder.txt");
  dir.createFolder("Visible");
  addAttributes(dir.createFolder("HiddenFolder"), FILE_ATTRIBUTE_HIDDEN);
  addAttributes(dir.createFolder("SystemFolder"), FILE_ATTRIBUTE_SYSTEM);
  for (const char* mask : {"*.*", "*", "*.txt", "*.txt;*older*"})
    EXPECT_THAT(listFiles(dir.path(), mask), ElementsAre("plain.txt", "readonly.txt")) << "mask " << mask;
  for (const char* mask : {"hidden.txt", "system*", "both.txt", "folder.txt", "Visible"})
    EXPECT_THAT(listFiles(dir.path(), mask), IsEmpty()) << "mask " << mask;
  EXPECT_THAT(listSubfolders(dir.path()), ElementsAre("folder.txt", "Visible"));
  const FolderContents contents = readFolder(dir.path(), "*.txt");
  EXPECT_THAT(contents.files, ElementsAre("plain.txt", "readonly.txt"));
  EXPECT_THAT(contents.subfolders, ElementsAre("folder.txt", "Visible"));
}

// Greek and Chinese names, which Windows-1251 cannot hold, come back exactly
// and are found by patterns written in them.
TEST(ListFiles, NamesOutsideTheCodePageAreListedAndFoundExactly) {
  TempFolder dir;
  const std::vector<std::string> names = {"\xCE\xA3\xCE\xB1\xCF\x82.txt",                          // Σας.txt
                                          "\xE4\xB8\xAD\xE6\x96\x87.txt",                          // 中文.txt
                                          "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.txt",  // Привет.txt
                                          "\xF0\x9F\x98\x80.txt"};                                 // an emoji
  for (const std::string& name : names) dir.createFile(name, name);
  EXPECT_THAT(listFiles(dir.path(), "*.txt"), UnorderedElementsAreArray(names));
  EXPECT_THAT(listFiles(dir.path(), "\xCF\x83*"), ElementsAre(names[0]));  // σ finds Σ
  EXPECT_THAT(listFiles(dir.path(), "\xE4\xB8\xAD*"), ElementsAre(names[1]));
  EXPECT_THAT(listFiles(dir.path(), "\xD0\x9F\xD0\xA0\xD0\x98*"), ElementsAre(names[2]));  // ПРИ
  for (const std::string& name : listFiles(dir.path(), "*")) {
    EXPECT_TRUE(fileExists(joinPath(dir.path(), name))) << name;
    EXPECT_EQ(testsupport::readFile(dir.at(name)), name);
  }
}

// A name with an unpaired surrogate, which only UTF-16 holds, is kept as
// WTF-8 and reaches the same file again.
TEST(ListFiles, ANameWithAnUnpairedSurrogateIsListedAndFoundExactly) {
  TempFolder dir;
  const std::wstring wideName = std::wstring(L"lone") + wchar_t(0xD800) + L".txt";
  const std::wstring widePath = systemPath(dir.path()) + L"\\" + wideName;
  const HANDLE h = CreateFileW(widePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    GTEST_SKIP() << "the file system refuses the name (error " << GetLastError() << ")";
  CloseHandle(h);
  const std::string name = "lone\xED\xA0\x80.txt";
  EXPECT_THAT(listFiles(dir.path(), "*.txt"), ElementsAre(name));
  EXPECT_TRUE(fileExists(dir.at(name)));
}

// A folder whose path runs past 260 units is listed like any other.
TEST(ListFiles, FolderPastTheOldLengthLimitIsListed) {
  TempFolder dir;
  std::string relative = "deep";
  while (toWide(dir.at(relative)).size() <= 300) relative += "\\" + std::string(50, 'd');
  const std::string folder = dir.createFolder(relative);
  dir.createFile(relative + "\\a.txt");
  dir.createFile(relative + "\\b.md");
  dir.createFolder(relative + "\\inner");
  EXPECT_THAT(listFiles(folder, "*.txt"), ElementsAre("a.txt"));
  EXPECT_THAT(listFiles(folder, "*.txt;*.md"), ElementsAre("a.txt", "b.md"));
  EXPECT_THAT(listSubfolders(folder), ElementsAre("inner"));
  EXPECT_THAT(readFolder(folder, "*.*").files, ElementsAre("a.txt", "b.md"));
  EXPECT_TRUE(directoryExists(folder));
  EXPECT_TRUE(fileExists(joinPath(folder, "a.txt")));
  EXPECT_THAT(listFiles(folder + "\\inner", "*"), IsEmpty());
}

// Windows' own numbers: a missing folder gives 3 (path not found) or 2 (file
// not found), whichever Windows reports; a file where a folder should be
// gives the system's error for that. The mask does not matter.
TEST(ListFiles, FolderThatCannotBeReadThrowsWindowsErrors) {
  TempFolder dir;
  dir.createFile("file");
  const struct {
    std::string folder;
    std::vector<int> errors;
  } cases[] = {
      {dir.at("missing"), {ERROR_PATH_NOT_FOUND, ERROR_FILE_NOT_FOUND}},
      {dir.at("missing\\deeper"), {ERROR_PATH_NOT_FOUND}},
      {dir.at("file"), {ERROR_DIRECTORY, ERROR_INVALID_NAME, ERROR_PATH_NOT_FOUND}},
      {dir.at("file\\below"), {ERROR_PATH_NOT_FOUND}},
      {"", {ERROR_PATH_NOT_FOUND}},
  };
  for (const auto& c : cases) {
    for (const char* mask : {"*.*", "", "*.none", "a:b"}) {
      try {
        listFiles(c.folder, mask);
        ADD_FAILURE() << "no error for " << c.folder << ", mask " << mask;
      } catch (const IoError& e) {
        EXPECT_THAT(c.errors, ::testing::Contains(e.errorNumber())) << c.folder << ", mask " << mask;
        EXPECT_EQ(e.what(), ioErrorText(e.errorNumber()));
      }
    }
    EXPECT_THROW(listSubfolders(c.folder), IoError) << c.folder;
  }
  try {
    listFiles(dir.at("missing"), "*.txt");
  } catch (const IoError& e) {
    EXPECT_THAT(std::string(e.what()), ::testing::AnyOf("Invalid filename", "File not found"));
  }
}

// A pattern with a character no name holds finds nothing, as it would on a
// folder without such names; it is no error of the folder.
TEST(ListFiles, PatternsNoNameCanMatchFindNothing) {
  TempFolder dir;
  dir.createFile("a.txt");
  for (const char* mask : {"a:b", "C:*", "*|*", "a\t*", "..\\*", "/*"})
    EXPECT_THAT(listFiles(dir.path(), mask), IsEmpty()) << "mask " << mask;
  EXPECT_THAT(listFiles(dir.path(), "*|*;*.txt"), ElementsAre("a.txt"));
}

TEST(FileQueries, FilesAndFoldersAreTold) {
  TempFolder dir;
  dir.createFile("f.txt");
  dir.createFolder("d");
  testsupport::makeReadOnly(dir.createFile("r.txt"));
  addAttributes(dir.createFile("h.txt"), FILE_ATTRIBUTE_HIDDEN);
  EXPECT_TRUE(fileExists(dir.at("f.txt")));
  EXPECT_TRUE(fileExists(dir.at("F.TXT")));  // case is the system's to ignore
  EXPECT_TRUE(fileExists(dir.at("r.txt")));
  EXPECT_TRUE(fileExists(dir.at("h.txt")));
  EXPECT_FALSE(fileExists(dir.at("d")));
  EXPECT_FALSE(fileExists(dir.at("none")));
  EXPECT_FALSE(fileExists(""));
  EXPECT_TRUE(directoryExists(dir.at("d")));
  EXPECT_TRUE(directoryExists(dir.path() + "/d"));
  EXPECT_FALSE(directoryExists(dir.at("f.txt")));
  EXPECT_FALSE(directoryExists(dir.at("none")));
  EXPECT_FALSE(directoryExists(""));
}

// Links are followed: a link to a folder is a folder, a link to a file a
// file, a link to nothing neither.
TEST(FileQueries, LinksAreFollowed) {
  TempFolder dir;
  dir.createFile("f.txt");
  dir.createFolder("d");
  try {
    dir.createLink(dir.at("f.txt"), "lf");
    dir.createLink(dir.at("d"), "ld");
  } catch (const std::runtime_error&) {
    GTEST_SKIP() << "no symbolic links here";
  }
  EXPECT_TRUE(fileExists(dir.at("lf")));
  EXPECT_FALSE(directoryExists(dir.at("lf")));
  EXPECT_TRUE(directoryExists(dir.at("ld")));
  EXPECT_FALSE(fileExists(dir.at("ld")));
  EXPECT_THAT(listSubfolders(dir.path()), ElementsAre("d", "ld"));
  EXPECT_THAT(listFiles(dir.path(), "*"), ElementsAre("f.txt", "lf"));
}

}  // namespace
}  // namespace platform
