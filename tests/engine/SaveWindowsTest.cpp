// The job's loads and saves on Windows: sharing with other programs, the
// read-only attribute, the file's identity kept through a rewrite, names
// outside Windows-1251 and long paths.

#include "engine/Errors.h"
#include "engine/FileIo.h"
#include "engine/PrRepl.h"
#include "engine/TextBuffer.h"
#include "platform/SystemPath.h"
#include "tests/support/FileCallsLayer.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <windows.h>

namespace {

using namespace testsupport;

// A handle of "another program", closed when it goes.
class OtherProgram {
public:
  OtherProgram(const std::string& path, DWORD access, DWORD share)
      : handle_(CreateFileW(platform::systemPath(path).c_str(), access, share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~OtherProgram() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  bool holds() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
  HANDLE handle_;
};

BY_HANDLE_FILE_INFORMATION identityOf(const std::string& path) {
  BY_HANDLE_FILE_INFORMATION info{};
  const HANDLE h = CreateFileW(platform::systemPath(path).c_str(), FILE_READ_ATTRIBUTES,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    GetFileInformationByHandle(h, &info);
    CloseHandle(h);
  }
  return info;
}

// A file another program holds open for writing, or without letting others
// write, is neither loaded nor saved; nothing of it changes.
TEST(SaveWindows, AFileHeldByAnotherProgramIsLeftAsItIs) {
  TempFolder dir;
  const std::string path = dir.createFile("held.txt", "cat\r\n");
  struct Holder {
    const char* name;
    DWORD access, share;
    bool loads;  // other readers are let in
  };
  for (const Holder& h : {Holder{"writer", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, false},
                          Holder{"reader denying writers", GENERIC_READ, FILE_SHARE_READ, true},
                          Holder{"sharing nothing", GENERIC_READ, 0, false}}) {
    SCOPED_TRACE(h.name);
    OtherProgram other(path, h.access, h.share);
    ASSERT_TRUE(other.holds());
    engine::TextBuffer buffer;
    if (h.loads) {
      EXPECT_NO_THROW(buffer.loadFromFile(path));
      EXPECT_THROW(engine::PrRepl(buffer, true, "cat", "dog", path), engine::FileCreateError);
    } else {
      EXPECT_THROW(buffer.loadFromFile(path), engine::FileOpenError);
    }
    EXPECT_THROW(engine::detail::writeFileInPlace(path, "dog\r\n"), engine::FileCreateError);
  }
  EXPECT_EQ(readFile(path), "cat\r\n");
}

// The read-only attribute refuses a save, also where the system (Wine run
// by root) would let the file be opened for writing.
TEST(SaveWindows, TheReadOnlyAttributeRefusesTheSave) {
  TempFolder dir;
  const std::string path = dir.createFile("fixed.txt", "cat\r\n");
  makeReadOnly(path);
  engine::TextBuffer buffer;
  try {
    engine::PrRepl(buffer, true, "cat", "dog", path);
    ADD_FAILURE() << "saved a read-only file";
  } catch (const engine::FileCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path);
  }
  SetFileAttributesW(platform::systemPath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(readFile(path), "cat\r\n");
}

// Rewritten in place: the same file, so its ID stays and a hard link to it
// sees the change; grown, shrunk and unchanged alike.
TEST(SaveWindows, TheFileKeepsItsIdentityAndItsLinks) {
  TempFolder dir;
  const std::string path = dir.createFile("a.txt", "one cat\r\ntwo cats\r\n");
  const std::string link = dir.at("link.txt");
  ASSERT_TRUE(CreateHardLinkW(platform::systemPath(link).c_str(), platform::systemPath(path).c_str(), nullptr));
  const BY_HANDLE_FILE_INFORMATION before = identityOf(path);
  engine::TextBuffer buffer;
  engine::PrRepl(buffer, true, "cat", "tiger", path);
  EXPECT_EQ(readFile(link), "one tiger\r\ntwo tigers\r\n");
  engine::PrRepl(buffer, true, "tiger", "ox", path);
  EXPECT_EQ(readFile(link), "one ox\r\ntwo oxs\r\n");
  const BY_HANDLE_FILE_INFORMATION after = identityOf(path);
  EXPECT_EQ(after.nFileIndexLow, before.nFileIndexLow);
  EXPECT_EQ(after.nFileIndexHigh, before.nFileIndexHigh);
  EXPECT_EQ(after.dwVolumeSerialNumber, before.dwVolumeSerialNumber);
  EXPECT_EQ(after.nNumberOfLinks, 2u);
}

// Names Windows-1251 has no letters for, and paths past the old limit of
// 260 characters, are loaded and rewritten like any other.
TEST(SaveWindows, NamesOutsideTheCodePageAndLongPathsWork) {
  TempFolder dir;
  std::string folder = dir.path();
  for (int i = 0; i < 6; ++i) {
    folder += "\\" + std::string(50, static_cast<char>('a' + i));
    ASSERT_TRUE(CreateDirectoryW(platform::systemPath(folder).c_str(), nullptr));
  }
  for (const std::string& name : {std::string("\xCE\xB1\xCE\xB2\xCE\xB3.txt"),     // Greek alpha beta gamma
                                  std::string("\xE6\x96\x87\xE5\xAD\x97.txt")}) {  // two Chinese characters
    for (const std::string& where : {dir.path(), folder}) {
      const std::string path = where + "\\" + name;
      writeFile(path, "cat\n");
      engine::TextBuffer buffer;
      engine::PrRepl(buffer, true, "cat", "dog", path);
      EXPECT_EQ(readFile(path), "dog\r\n") << path.size();
    }
  }
  EXPECT_GT(folder.size(), 300u);
}

// Under Wine the file system cannot reserve room; where it can, the room is
// reserved first and nothing needs flushing before the overwrite.
TEST(SaveWindows, WhereRoomIsReservedNothingIsFlushedFirst) {
  TempFolder dir;
  const std::string path = dir.createFile("a.txt", std::string(30000, 'a'));
  FileCallsLayer layer;
  platform::fileCalls().reserve = [](platform::NativeFile, long long, long long) -> platform::SystemError {
    return 0;  // reserved
  };
  const std::string grown = "b" + std::string(29999, 'a') + std::string(20000, 'c');
  engine::detail::writeFileInPlace(path, grown);
  EXPECT_EQ(readFile(path), grown);
  EXPECT_TRUE(layer.ofKind(FileCallsLayer::Kind::Sync).empty());
}

}  // namespace
