// The file service's POSIX calls: permissions of new files, and files that
// are not regular files.

#include "platform/FileCalls.h"

#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace testsupport;
using platform::OpenFor;

// A fresh file for a private purpose is its owner's alone from the start.
TEST(FileCallsPosix, APrivateNewFileIsReadableByItsOwnerOnly) {
  TempFolder dir;
  const mode_t mask = ::umask(022);
  for (const auto& [how, mode] :
       {std::pair{OpenFor::CreatingPrivate, 0600}, std::pair{OpenFor::Creating, 0644}}) {
    const std::string path = dir.at(how == OpenFor::Creating ? "open.txt" : "private.txt");
    platform::SystemError error = 0;
    const platform::NativeFile file = platform::fileCalls().open(path, how, error);
    ASSERT_NE(file, platform::kNoFile) << error;
    platform::fileCalls().close(file);
    EXPECT_EQ(statOf(path).st_mode & 07777, static_cast<mode_t>(mode)) << path;
  }
  ::umask(mask);
}

// Opening a pipe nobody writes to never waits: for reading, for rewriting.
TEST(FileCallsPosix, OpeningAPipeNeverWaitsAndShowsItIsNoRegularFile) {
  TempFolder dir;
  const std::string path = dir.at("pipe");
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  for (const OpenFor how : {OpenFor::Reading, OpenFor::ReadingShared, OpenFor::Rewriting}) {
    platform::SystemError error = 0;
    const platform::NativeFile file = platform::fileCalls().open(path, how, error);
    ASSERT_NE(file, platform::kNoFile) << error;
    platform::FileInfo info;
    EXPECT_EQ(platform::fileCalls().info(file, info), 0);
    EXPECT_EQ(info.kind, platform::FileInfo::Kind::Other);
    platform::fileCalls().close(file);
  }
}

// The owner-write bit decides, also for root.
TEST(FileCallsPosix, AFileWithoutTheOwnerWriteBitIsReadOnly) {
  TempFolder dir;
  const std::string path = dir.createFile("a.txt");
  platform::FileInfo info;
  ASSERT_EQ(platform::fileCalls().pathInfo(path, info), 0);
  EXPECT_FALSE(info.readOnly);
  makeReadOnly(path);
  ASSERT_EQ(platform::fileCalls().pathInfo(path, info), 0);
  EXPECT_TRUE(info.readOnly);
}

}  // namespace
