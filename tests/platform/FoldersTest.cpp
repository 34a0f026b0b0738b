// The program's own folders as the system gives them, on real folders.

#include "platform/Folders.h"

#include "platform/IoError.h"
#include "platform/NormalPath.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

// Runs a test with the current folder set to another one, and back.
class CurrentFolderIn {
public:
  // The old folder is saved before changing, and the destructor restores it, so the process
  // returns there even when an assertion fails. fs::current_path throws if either change fails.
  explicit CurrentFolderIn(const std::string& folder) : old_(fs::current_path()) { fs::current_path(folder); }
  ~CurrentFolderIn() { fs::current_path(old_); }

private:
  fs::path old_;
};

TEST(Folders, TheExecutableIsThisTestProgram) {
  const std::string path = executablePath();
  ASSERT_TRUE(isAbsolutePath(path)) << path;
  EXPECT_TRUE(fs::is_regular_file(path)) << path;
  // stem() drops any extension, so the check ties the test only to the test program's base name.
  EXPECT_EQ(fs::path(path).stem().string(), "parloven_platform_tests");
}

TEST(Folders, NormalFolderPutsARelativePathUnderTheCurrentFolder) {
  TempFolder temp;
  temp.createFolder("sub");
  const CurrentFolderIn in(temp.path());
  EXPECT_TRUE(fs::equivalent(currentFolder(), temp.path()));

  // Expectations are built from currentFolder() rather than temp.path(), since the two may spell
  // the same folder differently; fs::equivalent above has checked that they match.
  const std::string current = lexicallyNormalPath(currentFolder());
  // "sub/../sub/./" is resolved against the current folder and normalized, giving current/sub.
  EXPECT_EQ(normalFolder("sub/../sub/./"), lexicallyNormalPath(current + "/sub"));
  EXPECT_EQ(normalFolder("."), current);
  EXPECT_EQ(normalFolder(".."), lexicallyNormalPath(current + "/.."));
  // An absolute path needs no current folder, and no folder on the disk.
  EXPECT_EQ(normalFolder(temp.at("gone/./x/..//")), lexicallyNormalPath(temp.at("gone")));
  EXPECT_THROW(normalFolder(""), IoError);
}

// makeFolders creates every missing parent and returns true for a folder that already exists, with
// or without a trailing slash or ".". It returns false for a file, or for a path through a file,
// and creates nothing below that file.
TEST(Folders, MakeFoldersMakesTheMissingParentsAndNothingThroughAFile) {
  TempFolder temp;
  EXPECT_TRUE(makeFolders(temp.at("a/b/c")));
  EXPECT_TRUE(fs::is_directory(temp.at("a/b/c")));
  EXPECT_TRUE(makeFolders(temp.at("a/b/c/")));  // already there
  EXPECT_TRUE(makeFolders(temp.at("a/./b/d")));
  EXPECT_TRUE(fs::is_directory(temp.at("a/b/d")));

  const std::string file = temp.createFile("f");
  EXPECT_FALSE(makeFolders(file));
  EXPECT_FALSE(makeFolders(temp.at("f/x/y")));
  EXPECT_FALSE(fs::exists(temp.at("f/x")));
}

// folderWritable is true for the temp folder and false for a missing path or a file. Any probe it
// makes must be removed, so afterwards the folder still holds only "f".
TEST(Folders, AFolderOfOursIsWritableAndAMissingOneOrAFileIsNot) {
  TempFolder temp;
  EXPECT_TRUE(folderWritable(temp.path()));
  EXPECT_FALSE(folderWritable(temp.at("missing")));
  EXPECT_FALSE(folderWritable(temp.createFile("f")));
  // Asking leaves nothing behind.
  EXPECT_EQ(temp.entries(), std::vector<std::string>{"f"});
}

// realPath resolves "a/b/.." to an absolute path naming the same folder as "a". Resolving that
// result again returns it unchanged, and a missing path gives nullopt.
TEST(Folders, RealPathOfAFolderThatExists) {
  TempFolder temp;
  temp.createFolder("a/b");
  const std::optional<std::string> real = realPath(temp.at("a/b/.."));
  ASSERT_TRUE(real.has_value());
  EXPECT_TRUE(isAbsolutePath(*real)) << *real;
  EXPECT_TRUE(fs::equivalent(*real, temp.at("a")));
  EXPECT_EQ(realPath(*real), real);
  EXPECT_EQ(realPath(temp.at("missing")), std::nullopt);
}

}  // namespace
}  // namespace platform
