// Loading and saving through a file-call layer that shortens transfers, fails
// chosen calls with chosen error numbers and shows the order of the calls:
// what the job does when the file system answers in unusual ways.

#include "engine/Errors.h"
#include "engine/FileIo.h"
#include "engine/PrRepl.h"
#include "engine/TextBuffer.h"
#include "tests/engine/SaveText.h"
#include "tests/support/FileCallsLayer.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace {

using namespace enginetest;
using namespace testsupport;
using Layer = FileCallsLayer;
using Kind = Layer::Kind;
using engine::detail::SaveOptions;
using engine::detail::writeFileInPlace;

// Every spelling the system uses for "this file system cannot reserve room",
// and a real error that must fail the save instead.
#ifdef _WIN32
const std::vector<platform::SystemError> kUnsupported = {ERROR_CALL_NOT_IMPLEMENTED, ERROR_NOT_SUPPORTED,
                                                         ERROR_INVALID_FUNCTION, ERROR_INVALID_PARAMETER};
const platform::SystemError kNoSpace = ERROR_DISK_FULL;
const platform::SystemError kIoFailure = ERROR_WRITE_FAULT;
#else
const std::vector<platform::SystemError> kUnsupported = {EOPNOTSUPP, ENOSYS, EINVAL};
const platform::SystemError kNoSpace = ENOSPC;
const platform::SystemError kIoFailure = EIO;
#endif

// Reads and writes that move a few bytes at a time still move all of them.
TEST(ShortTransfers, LoadAndSaveMoveEveryByte) {
  TempFolder dir;
  const std::string old = pattern(20000, 1);
  const std::string path = dir.createFile("file.txt", old);
  Layer layer;
  layer.maxTransfer = 777;

  engine::TextBuffer buffer;
  buffer.loadFromFile(path);
  EXPECT_EQ(buffer.getText(), old + "\r\n");

  // No earlier reading to go by: the old bytes are read back, in short reads.
  const std::string grown = changedAt(old, 3000, 10) + pattern(9000, 2);
  writeFileInPlace(path, grown);
  EXPECT_EQ(readFile(path), grown);
  EXPECT_FALSE(layer.ofKind(Kind::ReadAt).empty());
  for (const Layer::Call& c : layer.calls) {
    if (c.kind == Kind::Write || c.kind == Kind::ReadAt || c.kind == Kind::Read) {
      EXPECT_LE(c.size, 777u);
    }
  }
}

// A write that moves nothing at all is a failure, not a reason to ask again;
// the file gets its old bytes back.
TEST(ShortTransfers, AWriteThatMovesNothingEndsTheSave) {
  TempFolder dir;
  const std::string old = pattern(20000, 1);
  const std::string path = dir.createFile("file.txt", old);
  Layer layer;
  layer.maxTransfer = 1000;
  layer.failures = {{Kind::Write, 3, 0, true}};
  EXPECT_THROW(writeFileInPlace(path, changedAt(old, 100, 15000)), engine::StreamWriteError);
  EXPECT_FALSE(layer.looped);
  EXPECT_EQ(readFile(path), old);
}

// A read that moves nothing ends the read-back at that point: it is the end
// of the file, never asked again.
TEST(ShortTransfers, AReadThatMovesNothingIsTheEnd) {
  TempFolder dir;
  const std::string old = pattern(5000, 1);
  const std::string path = dir.createFile("file.txt", old);
  Layer layer;
  layer.failures = {{Kind::ReadAt, 0, 0, true}};
  const std::string now = changedAt(old, 10, 10);
  writeFileInPlace(path, now);
  EXPECT_FALSE(layer.looped);
  EXPECT_EQ(readFile(path), now);
}

// Calls whose failure fails the save; the file keeps its old bytes.
struct FailingCall {
  const char* name;
  Kind kind;
  bool shrinks;  // the new text is shorter, so the file is cut
};

class FailingCalls : public ::testing::TestWithParam<FailingCall> {};

TEST_P(FailingCalls, FailTheSave) {
  TempFolder dir;
  const std::string old = pattern(30000, 1);
  const std::string path = dir.createFile("file.txt", old);
  const std::string now =
      GetParam().shrinks ? changedAt(old, 500, 10).substr(0, 20000) : changedAt(old, 500, 10) + pattern(5000, 4);
  Layer layer;
  layer.failures = {{GetParam().kind, 1, GetParam().kind == Kind::Reserve ? kNoSpace : kIoFailure, false}};
  EXPECT_THROW(writeFileInPlace(path, now), engine::StreamWriteError);
  // A late error from close comes when every byte is in place: it is still
  // reported, and nothing can be undone.
  if (GetParam().kind != Kind::Close) {
    EXPECT_EQ(readFile(path), old);
  }
}

INSTANTIATE_TEST_SUITE_P(SaveCalls, FailingCalls,
                         ::testing::Values(FailingCall{"Truncate", Kind::Truncate, true},
                                           FailingCall{"Close", Kind::Close, false},
                                           FailingCall{"ReserveWithNoSpace", Kind::Reserve, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where reserving is not supported, in any of its spellings, the save goes
// the way that needs no reservation: the grown part is written and flushed
// before any old byte is overwritten.
TEST(SaveCalls, EverySpellingOfUnsupportedTakesTheWayWithoutReservation) {
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  const std::string old = pattern(30000, 1);
  const std::string grown = changedAt(old, 10, 5) + pattern(20000, 3);
  for (platform::SystemError unsupported : kUnsupported) {
    SCOPED_TRACE(unsupported);
    writeFile(path, old);
    Layer layer;
    layer.failures = {{Kind::Reserve, 0, unsupported, false}};
    writeFileInPlace(path, grown);
    EXPECT_EQ(readFile(path), grown);
    EXPECT_EQ(layer.order({Kind::Write, Kind::Sync, Kind::Close}),
              (std::vector<Kind>{Kind::Write, Kind::Sync, Kind::Write, Kind::Close}));
  }
}

// A failed overwrite puts the old bytes back: read back from the file when
// the first change is not at byte 0.
TEST(SaveCalls, OldBytesReadBackArePutBackAfterAFailedOverwrite) {
  TempFolder dir;
  const std::string old = pattern(200000, 1);
  const std::string path = dir.createFile("file.txt", old);
  Layer layer;
  layer.maxTransfer = 4096;
  layer.failures = {{Kind::Write, 5, kIoFailure, false}};
  EXPECT_THROW(writeFileInPlace(path, changedAt(old, 7000, 150000)), engine::StreamWriteError);
  EXPECT_EQ(readFile(path), old);
  ASSERT_FALSE(layer.writes().empty());
  EXPECT_EQ(layer.writes().front().offset, 7000);
}

// The one-file job replaces in place and makes the old bytes again when it
// must put them back: a failure far into the overwrite (more than one 64 KiB
// piece of it) still leaves the file as it was.
TEST(SaveCalls, OldBytesMadeAgainArePutBackAfterAFailureFarIntoTheOverwrite) {
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  std::string old;
  for (int i = 0; i < 20000; ++i) old += "line " + std::to_string(i) + " holds a cat\r\n";
  writeFile(path, old);
  LayerBehaviour behaviour;
  behaviour.fullAfterBytes = 200 * 1024;
  Layer layer(behaviour);
  engine::TextBuffer buffer;
  EXPECT_THROW(engine::PrRepl(buffer, true, "cat", "ox", path), engine::StreamWriteError);
  EXPECT_EQ(readFile(path), old);
  EXPECT_GT(layer.bytesWritten(), 64u * 1024);
}

// What was read earlier stands in for the file's old bytes only while the
// file is still the version read: its size and its change time are each
// compared on their own.
TEST(SaveCalls, EarlierBytesCountOnlyForTheSameVersion) {
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  const std::string old = pattern(10000, 1);
  const std::string now = changedAt(old, 20, 100);
  struct Change {
    const char* name;
    void (*apply)(platform::FileStamp&);
  };
  const Change changes[] = {
      {"none", [](platform::FileStamp&) {}},
      {"size", [](platform::FileStamp& s) { s.size += 1; }},
      {"change time", [](platform::FileStamp& s) { s.changed += 1; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    writeFile(path, old);
    platform::FileStamp stamp;
    (void)engine::detail::readWholeFile(path, nullptr, &stamp);
    // Bytes that claim the file already holds the new text: trusted, they
    // leave nothing to write.
    SaveOptions options;
    options.previous = std::string_view(now);
    options.previousFrom = 0;
    options.previousStamp = stamp;
    change.apply(options.previousStamp);
    writeFileInPlace(path, now, options);
    if (std::string(change.name) == "none") {
      EXPECT_EQ(readFile(path), old);  // trusted, so nothing written
    } else {
      EXPECT_EQ(readFile(path), now);
    }
  }
}

// A match in the second half replaced by the same text: the file is not
// opened for writing, so its time stamps stay.
TEST(SaveCalls, ATextReplacedByItselfInTheSecondHalfIsNotWritten) {
  TempFolder dir;
  const std::string text = pattern(50000, 1) + "\r\nneedle\r\n";
  const std::string path = dir.createFile("file.txt", text);
  ageFile(path);
  Layer layer;
  engine::TextBuffer buffer;
  engine::PrRepl(buffer, true, "needle", "needle", path);
  for (const Layer::Call& c : layer.ofKind(Kind::Open)) EXPECT_NE(c.how, platform::OpenFor::Rewriting);
  EXPECT_TRUE(layer.ofKind(Kind::Touch).empty());
  EXPECT_TRUE(keepsAgedTime(path));
  EXPECT_EQ(readFile(path), text);
}

}  // namespace
