// Reading a whole file and replacing one at once, seen through a file-call
// layer that shows the order of the calls.

#include "platform/FileTransfer.h"

#include "tests/support/FileCallsLayer.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;
using Layer = FileCallsLayer;
using Kind = Layer::Kind;

// A file that grows while it is read is read to its new end, and the version
// read is marked as changed, so that nothing trusts it later. (Opened so that
// others may write meanwhile: a Windows reader that shuts writers out never
// sees a file grow.)
TEST(WholeFileRead, AFileThatChangesWhileReadIsReadWholeAndMarkedChanged) {
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  const std::string first(9000, 'a');
  const std::string more(5000, 'b');
  writeFile(path, first);
  for (const bool grows : {false, true}) {
    SCOPED_TRACE(grows);
    writeFile(path, first);
    Layer layer;
    bool appended = !grows;
    layer.onRead = [&] {
      if (appended) return;
      appended = true;
      writeFile(path, first + more);
    };
    std::string bytes;
    platform::SystemError error = 0;
    platform::FileStamp stamp;
    ASSERT_EQ(platform::readWholeFile(path, bytes, error, {platform::OpenFor::ReadingShared, nullptr, &stamp}),
              platform::ReadResult::Read);
    EXPECT_EQ(bytes, grows ? first + more : first);
    EXPECT_EQ(stamp.size, grows ? -1 : static_cast<long long>(first.size()));
  }
}

TEST(WholeFileRead, TellsAMissingFileFromOneThatCannotBeRead) {
  TempFolder dir;
  std::string bytes = "kept";
  platform::SystemError error = 0;
  EXPECT_EQ(platform::readWholeFile(dir.at("none.txt"), bytes, error), platform::ReadResult::Missing);
  EXPECT_EQ(platform::readWholeFile(dir.path(), bytes, error), platform::ReadResult::Failed);  // a folder
  EXPECT_EQ(bytes, "kept");
}

// The settings file is replaced as a whole: its new contents go to a fresh
// file that only its owner may use while it is written, are flushed before
// the fresh file takes the old one's place, and the folder is flushed after.
TEST(WholeFileReplace, WritesFlushesRenamesThenFlushesTheFolder) {
  TempFolder dir;
  const std::string path = dir.at("Parloven.ini");
  for (const bool exists : {true, false}) {
    SCOPED_TRACE(exists);
    if (exists) writeFile(path, "[Option]\r\nMask=*.*\r\n");
    Layer layer;
    ASSERT_TRUE(platform::replaceWholeFile(path, "[Option]\r\nMask=*.txt\r\n"));
    EXPECT_EQ(readFile(path), "[Option]\r\nMask=*.txt\r\n");
    const std::vector<Layer::Call> opens = layer.ofKind(Kind::Open);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].how, exists ? platform::OpenFor::CreatingPrivate : platform::OpenFor::Creating);
    std::vector<Kind> expected{Kind::Open, Kind::Write};
    if (exists) expected.push_back(Kind::Permissions);  // the old file's, once it is complete
    expected.insert(expected.end(), {Kind::Sync, Kind::Close, Kind::Rename, Kind::FlushFolder});
    EXPECT_EQ(layer.order({Kind::Open, Kind::Write, Kind::Permissions, Kind::Sync, Kind::Close, Kind::Rename,
                           Kind::FlushFolder}),
              expected);
    EXPECT_EQ(layer.ofKind(Kind::Rename).at(0).path, path);
    EXPECT_EQ(layer.ofKind(Kind::FlushFolder).at(0).path, dir.path());
    platform::fileCalls().remove(path);
  }
}

// Any failure on the way leaves the old file as it was and no fresh file
// behind.
TEST(WholeFileReplace, AFailureLeavesTheOldFileAndNoTemporaryFile) {
  TempFolder dir;
  const std::string path = dir.at("Parloven.ini");
  for (const Kind failing : {Kind::Open, Kind::Write, Kind::Sync, Kind::Close, Kind::Rename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    writeFile(path, "old");
    Layer layer;
    layer.failures = {{failing, 0, platform::outOfRoomError(), false}};
    EXPECT_FALSE(platform::replaceWholeFile(path, "new"));
    EXPECT_EQ(readFile(path), "old");
    for (const Layer::Call& open : layer.ofKind(Kind::Open)) {
      platform::FileInfo info;
      if (!open.failed) {
        EXPECT_NE(platform::fileCalls().pathInfo(open.path, info), 0) << open.path;
      }
    }
  }
}

}  // namespace
