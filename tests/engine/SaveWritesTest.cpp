// What a save writes and in which order, seen through a file system layer
// that records every call: only the bytes from the first difference on; room
// reserved without changing the size; on a file system that cannot reserve
// and reports a full disk late, the grown part flushed and checked before any
// old byte is overwritten, and the old bytes kept when that fails.

#include "engine/Errors.h"
#include "engine/FileIo.h"
#include "engine/PrRepl.h"
#include "engine/TextBuffer.h"
#include "tests/engine/SaveText.h"
#include "tests/support/FileCallsLayer.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace enginetest;
using namespace testsupport;
using Layer = FileCallsLayer;
using Kind = Layer::Kind;

enum class Known { No, Whole, FromFirstDifference };

struct WriteCase {
  const char* name;
  std::string old, bytes;
  std::size_t firstDifference;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

std::vector<WriteCase> writeCases() {
  const std::string base = pattern(20000, 1);
  return {
      {"ChangedAtTheStart", base, changedAt(base, 0, 3), 0},
      {"ChangedInTheMiddle", base, changedAt(base, 9000, 10), 9000},
      {"ChangedInTheLastByte", base, changedAt(base, 19999, 1), 19999},
      {"ChangedInTwoPlaces", base, changedAt(changedAt(base, 15000, 1), 5000, 1), 5000},
      {"GrowsAtTheEnd", base, base + "tail\r\n", 20000},
      {"GrowsFromTheMiddle", base, base.substr(0, 12000) + "inserted" + base.substr(12000), 12000},
      {"ShrinksAtTheEnd", base, base.substr(0, 15000), 15000},
      {"ShrinksFromTheMiddle", base, base.substr(0, 7000) + base.substr(7100), 7000},
      {"Same", base, base, 20000},
      {"FromEmpty", "", base, 0},
      {"ToEmpty", base, "", 0},
  };
}

class WritesFromTheFirstDifference : public ::testing::TestWithParam<std::tuple<WriteCase, Known>> {};

TEST_P(WritesFromTheFirstDifference, NeverWritesTheBytesBeforeIt) {
  const auto& [c, known] = GetParam();
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  writeFile(path, c.old);
  ageFile(path);
  engine::detail::FileStamp stamp;
  const std::string read = engine::detail::readWholeFile(path, nullptr, &stamp);
  ASSERT_EQ(read, c.old);

  engine::detail::SaveOptions options;
  if (known == Known::Whole) {
    options.previous = read;
    options.previousStamp = stamp;
  } else if (known == Known::FromFirstDifference) {
    // The caller knows where nothing changed (a job: up to its first match).
    const std::size_t from = std::min(c.firstDifference, std::min(c.old.size(), c.bytes.size()));
    options.previous = std::string_view(read).substr(from);
    options.previousFrom = from;
    options.previousStamp = stamp;
  }
  Layer layer;
  engine::detail::writeFileInPlace(path, c.bytes, options);

  EXPECT_EQ(readFile(path), c.bytes);
  // Every byte written lies at or after the first difference, and none is
  // written twice.
  std::size_t expectedBytes = c.bytes.size() > c.old.size() ? c.bytes.size() - c.old.size() : 0;
  expectedBytes += std::min(c.old.size(), c.bytes.size()) -
                   std::min(c.firstDifference, std::min(c.old.size(), c.bytes.size()));
  for (const Layer::Call& w : layer.writes()) {
    EXPECT_GE(static_cast<std::size_t>(w.offset), c.firstDifference) << "a write at " << w.offset;
  }
  EXPECT_EQ(layer.bytesWritten(), expectedBytes);
  // A save that changed nothing still marks the file as written.
  EXPECT_FALSE(keepsAgedTime(path));
}

INSTANTIATE_TEST_SUITE_P(Save, WritesFromTheFirstDifference,
                         ::testing::Combine(::testing::ValuesIn(writeCases()),
                                            ::testing::Values(Known::No, Known::Whole,
                                                              Known::FromFirstDifference)),
                         [](const auto& info) {
                           const Known k = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) + (k == Known::No ? "_ReadBack"
                                                                               : k == Known::Whole
                                                                                   ? "_OldBytesGiven"
                                                                                   : "_UnchangedPartGiven");
                         });

// The job: a match near the end of a large file writes only the end.
TEST(JobWrites, OnlyFromTheFirstMatch) {
  struct Case {
    const char* name;
    std::size_t matchLine;
    const char* replacement;
  };
  for (const Case& c : {Case{"SameLengthNearTheEnd", 19990, "KEY"}, Case{"LongerNearTheEnd", 19990, "LONGER KEY"},
                        Case{"ShorterNearTheEnd", 19990, "K"}, Case{"LongerNearTheStart", 10, "LONGER KEY"},
                        Case{"InTheMiddle", 10000, "KEY!"}}) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const std::string path = dir.at("big.txt");
    std::string old;
    for (std::size_t i = 0; i < 20000; ++i)
      old += (i == c.matchLine ? "line with the key\r\n" : "line without it\r\n");
    writeFile(path, old);
    const std::size_t match = old.find("key");
    const std::string expected = old.substr(0, match) + c.replacement + old.substr(match + 3);

    Layer layer;
    engine::TextBuffer buffer;
    engine::PrRepl(buffer, true, "key", c.replacement, path);
    EXPECT_EQ(readFile(path), expected);
    for (const Layer::Call& w : layer.writes()) EXPECT_GE(static_cast<std::size_t>(w.offset), match);
    EXPECT_LE(layer.bytesWritten(), old.size() - match + 16);
    EXPECT_EQ(buffer.getText(), expected);
  }
}

// Whether the file system of folder can reserve room (Wine's cannot: there
// the way without reservation is the one taken, and the reservation is
// tried through a layer that plays one).
bool canReserveIn(const TempFolder& dir) {
  const std::string path = dir.createFile("probe.bin", "x");
  platform::SystemError error = 0;
  const platform::NativeFile file = platform::fileCalls().open(path, platform::OpenFor::Rewriting, error);
  if (file == platform::kNoFile) return false;
  const platform::SystemError reserved = platform::systemFileCalls().reserve(file, 0, 4096);
  platform::fileCalls().close(file);
  platform::fileCalls().remove(path);
  return reserved == 0;
}

// The reservation never changes the file's size: until real bytes are
// written, a crash leaves the file as long as it was.
TEST(Reservation, KeepsTheSize) {
  TempFolder dir;
  if (!canReserveIn(dir)) GTEST_SKIP() << "this file system cannot reserve room";
  const std::string path = dir.at("file.txt");
  const std::string old = pattern(30000, 2);
  const std::string grown = changedAt(old, 100, 5) + pattern(50000, 3);
  writeFile(path, old);

  Layer layer;
  engine::detail::writeFileInPlace(path, grown);
  EXPECT_EQ(readFile(path), grown);
  const auto reserve = std::find_if(layer.calls.begin(), layer.calls.end(),
                                    [](const Layer::Call& c) { return c.kind == Kind::Reserve; });
  ASSERT_NE(reserve, layer.calls.end());
  EXPECT_EQ(reserve->fileSize, static_cast<long long>(old.size()));
  // Reserved from the first difference to the new end.
  EXPECT_EQ(reserve->offset, 100);
  EXPECT_EQ(reserve->size, grown.size() - 100);
  // The size then grows only by the bytes written past the old end.
  const auto firstWrite =
      std::find_if(reserve, layer.calls.end(), [](const Layer::Call& c) { return c.kind == Kind::Write; });
  ASSERT_NE(firstWrite, layer.calls.end());
  EXPECT_EQ(firstWrite->offset, static_cast<long long>(old.size()));
  EXPECT_EQ(firstWrite->fileSize, static_cast<long long>(grown.size()));
}

// Where nothing can be reserved, the grown part is flushed, and the flush has
// succeeded, before the first old byte is overwritten. Where room was
// reserved, nothing is flushed.
TEST(NoReservation, FlushesTheGrownPartBeforeOverwriting) {
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  const std::string old = pattern(30000, 2);
  const std::string grown = changedAt(old, 10, 5) + pattern(50000, 3);
  const std::string shrunk = changedAt(old, 10, 5).substr(0, 20000);
  {
    writeFile(path, old);
    Layer layer({.cannotReserve = true});
    engine::detail::writeFileInPlace(path, grown);
    EXPECT_EQ(readFile(path), grown);
    EXPECT_EQ(layer.order({Kind::Write, Kind::Sync, Kind::Truncate, Kind::Touch, Kind::Close}),
              (std::vector<Kind>{Kind::Write, Kind::Sync, Kind::Write, Kind::Close}));
    EXPECT_EQ(layer.writes().at(0).offset, static_cast<long long>(old.size()));
  }
  {
    writeFile(path, old);
    Layer layer({.cannotReserve = true});
    engine::detail::writeFileInPlace(path, shrunk);  // nothing grows: nothing to flush
    EXPECT_EQ(readFile(path), shrunk);
    EXPECT_TRUE(std::none_of(layer.calls.begin(), layer.calls.end(),
                             [](const Layer::Call& c) { return c.kind == Kind::Sync; }));
  }
  if (canReserveIn(dir)) {
    writeFile(path, old);
    Layer layer;
    engine::detail::writeFileInPlace(path, grown);
    EXPECT_EQ(readFile(path), grown);
    EXPECT_TRUE(std::none_of(layer.calls.begin(), layer.calls.end(),
                             [](const Layer::Call& c) { return c.kind == Kind::Sync; }));
  }
}

// A full disk reported only when cached data is flushed: the save fails with
// "Stream write error" and the file holds exactly its previous bytes.
struct LateCase {
  const char* name;
  std::string old, bytes;
};

void PrintTo(const LateCase& c, std::ostream* os) { *os << c.name; }

class LateFullDisk : public ::testing::TestWithParam<LateCase> {};

TEST_P(LateFullDisk, KeepsThePreviousBytes) {
  const LateCase& c = GetParam();
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  writeFile(path, c.old);
  const ino_t inode = statOf(path).st_ino;
  Layer layer({.cannotReserve = true, .lateFullDisk = true});
  try {
    engine::detail::writeFileInPlace(path, c.bytes);
    ADD_FAILURE() << "no error";
  } catch (const engine::StreamWriteError& e) {
    EXPECT_STREQ(e.what(), "Stream write error");
  }
  EXPECT_EQ(readFile(path), c.old);
  EXPECT_EQ(statOf(path).st_ino, inode);
}

INSTANTIATE_TEST_SUITE_P(
    Save, LateFullDisk,
    ::testing::Values(LateCase{"GrowsChangedAtTheStart", pattern(30000, 1), pattern(60000, 2)},
                      LateCase{"GrowsChangedNearTheEnd", pattern(30000, 1),
                               changedAt(pattern(30000, 1), 29000, 3) + "more"},
                      LateCase{"GrowsAtTheEndOnly", pattern(30000, 1), pattern(30000, 1) + "\r\n"},
                      LateCase{"GrowsFromEmpty", "", pattern(100, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

// The same through the job and through the buffer's save.
TEST(LateFullDisk, JobAndBufferSaveKeepThePreviousBytes) {
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  std::string old;
  for (int i = 0; i < 3000; ++i) old += "a line with a term in it\r\n";
  for (const bool nearTheEnd : {false, true}) {
    std::string text = old;
    text.replace(nearTheEnd ? text.size() - 14 : 14, 4, "WORD");
    writeFile(path, text);
    Layer layer({.cannotReserve = true, .lateFullDisk = true});
    engine::TextBuffer buffer;
    EXPECT_THROW(engine::PrRepl(buffer, false, "word", "longer word", path), engine::StreamWriteError);
    EXPECT_EQ(readFile(path), text);
  }
  writeFile(path, old);
  Layer layer({.cannotReserve = true, .lateFullDisk = true});
  engine::TextBuffer buffer;
  buffer.setText(old + "one more line\r\n");
  EXPECT_THROW(buffer.saveToFile(path), engine::StreamWriteError);
  EXPECT_EQ(readFile(path), old);
}

// Nothing grows, nothing is lost: overwriting and shrinking still succeed on
// such a file system.
TEST(LateFullDisk, SameSizeAndShrinkingSaveSucceed) {
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  const std::string old = pattern(30000, 1);
  for (const std::string& bytes : {changedAt(old, 5, 100), pattern(20000, 4)}) {
    writeFile(path, old);
    Layer layer({.cannotReserve = true, .lateFullDisk = true});
    engine::detail::writeFileInPlace(path, bytes);
    EXPECT_EQ(readFile(path), bytes);
  }
}

}  // namespace

namespace {

// A job that replaces in the text itself (the replacement no longer than the
// find text) and fails part way through overwriting: the old bytes it puts
// back are made from the new text and the matches, and must be exactly the
// file's previous bytes, whatever the case of the matches was.
TEST(FullDiskWhileOverwriting, JobPutsBackThePreviousBytes) {
  struct Case {
    const char* name;
    bool caseSensitive;
    const char* find;
    const char* replacement;
  };
  std::string old;
  const char* forms[] = {"Word", "WORD", "word", "wOrD"};
  for (int i = 0; i < 4000; ++i) old += std::string("line ") + forms[i % 4] + " and more\r\n";
  for (const Case& c :
       {Case{"SameLengthCaseSensitive", true, "Word", "Term"},
        Case{"SameLengthIgnoringCase", false, "word", "Term"}, Case{"ShorterCaseSensitive", true, "WORD", "W"},
        Case{"ShorterIgnoringCase", false, "word", "xy"}, Case{"RemovedIgnoringCase", false, "word ", ""}}) {
    for (const std::size_t fullAfter :
         {std::size_t(0), std::size_t(1), std::size_t(4095), std::size_t(20000), std::size_t(50001)}) {
      SCOPED_TRACE(std::string(c.name) + " full after " + std::to_string(fullAfter));
      TempFolder dir;
      const std::string path = dir.at("file.txt");
      writeFile(path, old);
      LayerBehaviour behaviour;
      behaviour.fullAfterBytes = fullAfter;
      Layer layer(behaviour);
      engine::TextBuffer buffer;
      EXPECT_THROW(engine::PrRepl(buffer, c.caseSensitive, c.find, c.replacement, path),
                   engine::StreamWriteError);
      EXPECT_EQ(readFile(path), old);
    }
  }
}

}  // namespace
