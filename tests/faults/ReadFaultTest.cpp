// Files whose size is not what reading them gives: the text is made of the
// bytes actually read, whatever the size said, and nothing breaks.

#include "engine/TextBuffer.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;

// Lines "line 0000042" CR LF, numbered from first.
std::string numberedLines(int first, int count) {
  std::string text;
  char line[32];
  for (int i = first; i < first + count; ++i) {
    std::snprintf(line, sizeof line, "line %07d\r\n", i);
    text += line;
  }
  return text;
}

// A text read from a prefix of whole: the prefix itself, or, when it stops
// inside a line, that prefix with CR LF after the partial line.
::testing::AssertionResult isTextOfAPrefix(const std::string& text, const std::string& whole,
                                           std::size_t atLeast) {
  if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0)
    return ::testing::AssertionFailure() << "text does not end with CR LF";
  const std::size_t body = text.size() - 2;
  if (whole.compare(0, body, text, 0, body) != 0)
    return ::testing::AssertionFailure() << "text is not a prefix of the file's bytes";
  if (body + 2 < atLeast) return ::testing::AssertionFailure() << "text too short: " << text.size();
  return ::testing::AssertionSuccess();
}

// A file of the system that gives fewer bytes than its size says (the
// files of /sys report a whole page).
TEST(ReadFaults, FileShorterThanItsSizeGivesTheBytesRead) {
  const std::string path = "/sys/devices/system/cpu/online";
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) GTEST_SKIP() << path << " is not there";
  const std::string bytes = readFile(path);
  ASSERT_LT(bytes.size(), static_cast<std::size_t>(st.st_size));
  engine::TextBuffer buffer;
  buffer.loadFromFile(path);
  EXPECT_EQ(buffer.getText(), bytes.substr(0, bytes.find_last_not_of("\r\n") + 1) + "\r\n");
}

// Another program appends lines while the file is being read: the text holds
// at least what was there when reading began, and never a byte that is not
// the file's.
TEST(ReadFaults, FileGrowingWhileReadGivesAPrefixOfItsFinalContents) {
  TempFolder dir;
  const std::string path = dir.at("growing.txt");
  const std::string initial = numberedLines(0, 100000);
  writeFile(path, initial);

  std::atomic<bool> done{false};
  std::thread writer([&] {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    for (int i = 100000; !done.load() && i < 2000000; i += 100) {
      const std::string lines = numberedLines(i, 100);
      if (::write(fd, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) break;
    }
    ::close(fd);
  });
  std::vector<std::string> texts;
  for (int round = 0; round < 10; ++round) {
    engine::TextBuffer buffer;
    buffer.loadFromFile(path);
    texts.push_back(buffer.getText());
  }
  done = true;
  writer.join();

  const std::string whole = readFile(path);
  for (const std::string& text : texts) EXPECT_TRUE(isTextOfAPrefix(text, whole, initial.size()));
}

// Another program cuts the file to half its size while it is being read: the
// text is the file's first bytes, at least the half that stays.
TEST(ReadFaults, FileShrinkingWhileReadGivesAPrefixOfItsFormerContents) {
  TempFolder dir;
  const std::string path = dir.at("shrinking.txt");
  const std::string whole = numberedLines(0, 200000);
  const off_t half = static_cast<off_t>(whole.size() / 2);

  for (int round = 0; round < 10; ++round) {
    writeFile(path, whole);
    std::atomic<bool> started{false};
    std::thread cutter([&] {
      while (!started.load()) {
      }
      for (int spin = 0; spin < round * 2000; ++spin) std::atomic_signal_fence(std::memory_order_seq_cst);
      ASSERT_EQ(::truncate(path.c_str(), half), 0);
    });
    engine::TextBuffer buffer;
    started = true;
    buffer.loadFromFile(path);
    cutter.join();
    EXPECT_TRUE(isTextOfAPrefix(buffer.getText(), whole, static_cast<std::size_t>(half))) << "round " << round;
  }
}

}  // namespace
