// The profile file where only POSIX systems have the rule: permission bits,
// folders made with a mode, symbolic links.

#include "platform/PrivateProfile.h"

#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::PrivateProfile;
using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;

class ProfileFilePosix : public ::testing::Test {
protected:
  TempFolder folder;
  std::string path = folder.at("Parloven.ini");
  PrivateProfile ini{path};
};

TEST_F(ProfileFilePosix, AFolderInPlaceOfTheFileReadsAsMissingAndCannotBeWritten) {
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  EXPECT_EQ(ini.readString("A", "k", "d"), "d");
  EXPECT_FALSE(ini.writeString("A", "k", "v"));
  EXPECT_FALSE(ini.deleteSection("A"));
}

TEST_F(ProfileFilePosix, ReadOnlyFolderIsNeverChanged) {
  const std::string old = "[A]\r\nk=1\r\n";
  writeFile(path, old);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  EXPECT_FALSE(ini.writeString("A", "k", "2"));
  EXPECT_FALSE(ini.deleteSection("A"));
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  EXPECT_EQ(readFile(path), old);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"Parloven.ini"});

  // No file yet in a read-only folder: nothing is created.
  ::unlink(path.c_str());
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  EXPECT_FALSE(ini.writeString("A", "k", "2"));
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  EXPECT_TRUE(folder.entries().empty());
}

TEST_F(ProfileFilePosix, ReplacingKeepsPermissionBitsAndLinks) {
  writeFile(path, "[A]\nk=1\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(ini.writeString("A", "k", "2"));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  const std::string link = folder.at("link.ini");
  ASSERT_EQ(::symlink("Parloven.ini", link.c_str()), 0);
  ASSERT_TRUE(PrivateProfile(link).writeString("A", "k", "3"));
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(readFile(path), "[A]\nk=3\r\n");
}

}  // namespace
