// The text buffer's loads and saves where POSIX matters: whole-file locks,
// files whose size reads 0, address-space limits, permission bits and
// symbolic links.

#include "engine/TextBuffer.h"

#include "engine/Errors.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileCallsLayer.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace {

using engine::TextBuffer;
using namespace testsupport;

// A file whose size the system reports as 0 while it has contents (as the
// files of /proc do) is read until its real end.
TEST(TextBufferLoad, ReadsUntilTheEndNotJustTheSizeTaken) {
  ASSERT_EQ(statOf("/proc/self/status").st_size, 0);
  TextBuffer buffer;
  buffer.loadFromFile("/proc/self/status");
  EXPECT_EQ(buffer.getText().rfind("Name:", 0), 0u);
  EXPECT_GT(buffer.getText().size(), 100u);
}

TEST(TextBufferLoad, FileLockedForWritingByAnotherProgramCannotBeOpened) {
  TempFolder dir;
  const std::string path = dir.at("locked.txt");
  writeFile(path, "abc");
  const int other = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  TextBuffer buffer;
  EXPECT_THROW(buffer.loadFromFile(path), engine::FileOpenError);
  ::close(other);
  buffer.loadFromFile(path);
  EXPECT_EQ(buffer.getText(), "abc\r\n");
}

TEST(TextBufferLoad, FileTooLargeForMemoryGivesOutOfMemoryAndIsUntouched) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit does not work with AddressSanitizer";
#endif
  TempFolder dir;
  const std::string path = dir.at("huge.txt");
  writeFile(path, "");
  std::filesystem::resize_file(path, 1ull << 30);  // 1 GiB, sparse
  const int code = exitCodeOfChild(
      [&] {
        TextBuffer buffer;
        try {
          buffer.loadFromFile(path);
        } catch (const engine::OutOfMemoryError& e) {
          return std::string(e.what()) == "Out of memory" ? 0 : 11;
        }
        return 12;
      },
      {.addressSpaceLimit = 512ull << 20});  // address space well below the file's size
  EXPECT_EQ(code, 0);
  EXPECT_EQ(statOf(path).st_size, 1ll << 30);
  EXPECT_EQ(statOf(path).st_blocks, 0);
}

TEST(TextBufferSave, RewritesInPlaceKeepingIdentityPermissionsLinksAndSymlinks) {
  TempFolder dir;
  const std::string target = dir.at("target.txt");
  const std::string hardLink = dir.at("hard.txt");
  const std::string symLink = dir.at("sym.txt");
  writeFile(target, "old\n");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  std::filesystem::create_hard_link(target, hardLink);
  std::filesystem::create_symlink(target, symLink);
  const struct stat before = statOf(target);

  TextBuffer buffer;
  buffer.setText("new, and longer than before");
  buffer.saveToFile(symLink);

  EXPECT_TRUE(std::filesystem::is_symlink(symLink));
  EXPECT_EQ(readFile(target), "new, and longer than before\r\n");
  EXPECT_EQ(readFile(hardLink), "new, and longer than before\r\n");
  const struct stat after = statOf(target);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_nlink, 2u);
}

TEST(TextBufferSave, FileAnotherProgramReadsWithALockGivesCreateError) {
  TempFolder dir;
  TextBuffer buffer;
  buffer.setText("x");
  const std::string locked = dir.at("locked.txt");
  writeFile(locked, "held\n");
  const int other = ::open(locked.c_str(), O_RDONLY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_SH), 0);  // another program reads it
  EXPECT_THROW(buffer.saveToFile(locked), engine::FileCreateError);
  EXPECT_EQ(readFile(locked), "held\n");
  ::close(other);
}

// Bytes another program appends while the file is read are read too. (On
// Windows the job's reader shuts writers out, so a file never grows under it.)
TEST(TextBufferLoad, BytesAppendedWhileReadingAreRead) {
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  const std::string first(10000, 'f');
  const std::string more(7000, 'm');
  writeFile(path, first);
  FileCallsLayer layer;
  bool appended = false;
  layer.onRead = [&] {
    if (appended) return;
    appended = true;
    writeFile(path, first + more);
  };
  engine::TextBuffer buffer;
  buffer.loadFromFile(path);
  EXPECT_EQ(buffer.getText(), first + more + "\r\n");
}

}  // namespace
