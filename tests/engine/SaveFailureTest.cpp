// Saving when a write fails for real: a child process runs under a file size
// limit (with SIGXFSZ ignored, so the write returns an error) and the parent
// checks the file afterwards.

#include "engine/Errors.h"
#include "engine/FileIo.h"
#include "engine/PrRepl.h"
#include "engine/TextBuffer.h"
#include "tests/engine/SaveText.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

using namespace enginetest;
using namespace testsupport;

enum Outcome { kSaved = 0, kStreamWriteError = 1, kOtherError = 2 };

// Runs save in a child that cannot make a file grow past limit bytes.
int outcomeUnderSizeLimit(rlim_t limit, const std::function<void()>& save) {
  return exitCodeOfChild(
      [&] {
        try {
          save();
        } catch (const engine::StreamWriteError& e) {
          return std::string(e.what()) == "Stream write error" ? int(kStreamWriteError) : int(kOtherError);
        } catch (...) {
          return int(kOtherError);
        }
        return int(kSaved);
      },
      {.fileSizeLimit = limit});
}

int saveUnderSizeLimit(const std::string& path, const std::string& bytes, rlim_t limit, bool reserveSpace) {
  return outcomeUnderSizeLimit(limit, [&] {
    engine::detail::SaveOptions options;
    options.reserveSpace = reserveSpace;
    engine::detail::writeFileInPlace(path, bytes, options);
  });
}

struct FailCase {
  const char* name;
  std::size_t oldSize, newSize;
  rlim_t limit;
  bool reserveSpace;
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class SaveFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(SaveFailure, GivesStreamWriteErrorAndLeavesThePreviousContents) {
  const FailCase& c = GetParam();
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  const std::string previous = pattern(c.oldSize, 0);
  writeFile(path, previous);
  const ino_t inode = statOf(path).st_ino;

  EXPECT_EQ(saveUnderSizeLimit(path, pattern(c.newSize, 3), c.limit, c.reserveSpace), kStreamWriteError);
  EXPECT_EQ(readFile(path), previous);
  EXPECT_EQ(statOf(path).st_ino, inode);
}

INSTANTIATE_TEST_SUITE_P(Save, SaveFailure,
                         ::testing::Values(
                             // Growing: the reservation fails before anything is written.
                             FailCase{"GrowingReserveFails", 10000, 50000, 30000, true},
                             FailCase{"GrowingPastLimitBelowOldSize", 50000, 80000, 20000, true},
                             // Growing where nothing can be reserved: the new tail is written
                             // first and fails part way; the old bytes were never touched.
                             FailCase{"GrowingTailFailsPartWay", 10000, 50000, 30000, false},
                             FailCase{"GrowingTailFailsAtOnce", 50000, 80000, 20000, false},
                             // Same size and shrinking: the overwrite fails part way and the old
                             // bytes written over are put back.
                             FailCase{"SameSizeOverwriteFailsPartWay", 40000, 40000, 15000, true},
                             FailCase{"ShrinkingOverwriteFailsPartWay", 60000, 30000, 10000, true},
                             FailCase{"ShrinkingWithoutReserve", 60000, 30000, 10000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveUnderLimit, SucceedsWhenTheNewSizeFits) {
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  writeFile(path, pattern(10000, 0));
  const std::string grown = pattern(50000, 5);
  EXPECT_EQ(saveUnderSizeLimit(path, grown, 60000, true), kSaved);
  EXPECT_EQ(readFile(path), grown);
  const std::string shrunk = pattern(2000, 9);
  EXPECT_EQ(saveUnderSizeLimit(path, shrunk, 60000, false), kSaved);
  EXPECT_EQ(readFile(path), shrunk);
}

TEST(SaveUnderLimit, NewFileThatCannotBeWrittenIsNotLeftBehind) {
  TempFolder dir;
  const std::string path = dir.at("new.txt");
  EXPECT_EQ(saveUnderSizeLimit(path, pattern(50000, 1), 1000, true), kStreamWriteError);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The same through the public interface: the buffer's save reports the
// failure and the file keeps its bytes.
TEST(SaveUnderLimit, BufferSaveReportsStreamWriteError) {
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  const std::string previous = "short\r\n";
  writeFile(path, previous);
  EXPECT_EQ(outcomeUnderSizeLimit(4096,
                                  [&] {
                                    engine::TextBuffer buffer;
                                    buffer.setText(std::string(100000, 'x'));
                                    buffer.saveToFile(path);
                                  }),
            kStreamWriteError);
  EXPECT_EQ(readFile(path), previous);
}

// The job passes the bytes it read as the old contents to put back; a
// failing write still leaves the file as it was.
TEST(SaveUnderLimit, JobThatCannotWriteLeavesTheFileAsItWas) {
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  std::string previous;
  for (int i = 0; i < 2000; ++i) previous += "line with a long word in it\r\n";  // already CR LF
  writeFile(path, previous);
  EXPECT_EQ(outcomeUnderSizeLimit(8192,
                                  [&] {
                                    engine::TextBuffer buffer;
                                    // Shrinks, but not below the limit.
                                    engine::PrRepl(buffer, true, "long word", "word", path);
                                  }),
            kStreamWriteError);
  EXPECT_EQ(readFile(path), previous);
}

// Old bytes handed in for a version of the file that is gone are not used:
// the file's real bytes are put back.
TEST(SaveUnderLimit, StaleOldBytesAreNotPutBack) {
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  const std::string stale = pattern(40000, 1);
  writeFile(path, stale);
  engine::detail::FileStamp stamp;
  (void)engine::detail::readWholeFile(path, nullptr, &stamp);
  const std::string actual = pattern(40000, 2);  // another program rewrote it meanwhile
  writeFile(path, actual);
  const struct timespec later[2] = {{2000000000, 0}, {2000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), later, 0), 0);

  EXPECT_EQ(outcomeUnderSizeLimit(10000,
                                  [&] {
                                    engine::detail::SaveOptions options;
                                    options.previous = stale;
                                    options.previousStamp = stamp;
                                    engine::detail::writeFileInPlace(path, pattern(40000, 3), options);
                                  }),
            kStreamWriteError);
  EXPECT_EQ(readFile(path), actual);
}

}  // namespace
