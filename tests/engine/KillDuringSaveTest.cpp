// A job killed at random moments while it grows or shrinks a file: afterwards
// the file holds the old text, the new text, or a state between them that
// the order of writing allows, and never a zero byte that neither text had.

#include "engine/PrRepl.h"
#include "engine/TextBuffer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <thread>

namespace {

using namespace testsupport;

enum class State { Old, New, OldHeadPartOfNewTail, NewTailHeadPartlyRewritten, HeadPartlyRewritten, Other };

const char* nameOf(State s) {
  switch (s) {
    case State::Old:
      return "old";
    case State::New:
      return "new";
    case State::OldHeadPartOfNewTail:
      return "old head + part of new tail";
    case State::NewTailHeadPartlyRewritten:
      return "new tail, head partly rewritten";
    case State::HeadPartlyRewritten:
      return "head partly rewritten (shrinking, before the cut)";
    case State::Other:
      return "other";
  }
  return "?";
}

void PrintTo(State s, std::ostream* os) { *os << nameOf(s); }

std::size_t commonPrefix(std::string_view a, std::string_view b) {
  const auto n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// head is new bytes up to some point and old bytes after it.
bool newThenOld(std::string_view head, std::string_view newText, std::string_view oldText) {
  const std::size_t j = commonPrefix(head, newText);
  return head.substr(j) == oldText.substr(j, head.size() - j);
}

// The state of file after a job from oldText to newText was cut short.
State classify(const std::string& file, const std::string& oldText, const std::string& newText) {
  if (file == oldText) return State::Old;
  if (file == newText) return State::New;
  const std::string_view f = file;
  if (newText.size() > oldText.size()) {
    // The part beyond the old end is written first, then the old bytes.
    const std::string_view newTail = std::string_view(newText).substr(oldText.size());
    if (file.size() > oldText.size() && file.size() <= newText.size() &&
        f.substr(oldText.size()) == newTail.substr(0, file.size() - oldText.size())) {
      if (f.substr(0, oldText.size()) == oldText) return State::OldHeadPartOfNewTail;
      if (file.size() == newText.size() && newThenOld(f.substr(0, oldText.size()), newText, oldText)) {
        return State::NewTailHeadPartlyRewritten;
      }
    }
    return State::Other;
  }
  // Shrinking: the new bytes over the old ones, then the cut.
  if (file.size() == oldText.size() && newThenOld(f, newText, oldText)) return State::HeadPartlyRewritten;
  return State::Other;
}

std::string linesWith(const char* word, int count) {
  std::string text;
  char line[64];
  for (int i = 0; i < count; ++i) {
    std::snprintf(line, sizeof line, "line %06d %s end\r\n", i, word);
    text += line;
  }
  return text;
}

enum class Start { Job, FirstWrite };

bool fileChanged(const std::string& path, const struct stat& before) {
  struct stat now {};
  if (::stat(path.c_str(), &now) != 0) return true;
  return now.st_size != before.st_size || now.st_mtim.tv_sec != before.st_mtim.tv_sec ||
         now.st_mtim.tv_nsec != before.st_mtim.tv_nsec || now.st_ctim.tv_sec != before.st_ctim.tv_sec ||
         now.st_ctim.tv_nsec != before.st_ctim.tv_nsec;
}

// Runs one job in a child and kills it delay after the job started or after
// the file first changed (or lets it finish when delay is negative). Returns
// how long the child ran.
std::chrono::microseconds runJob(const std::string& path, const char* find, const char* replacement,
                                 std::chrono::microseconds delay, Start start = Start::Job) {
  const struct stat before = statOf(path);
  const auto started = std::chrono::steady_clock::now();
  ChildProcess job([&] {
    engine::TextBuffer buffer;
    engine::PrRepl(buffer, true, find, replacement, path);
    return 0;
  });
  if (delay.count() >= 0) {
    if (start == Start::FirstWrite) {
      // Watch the file until the save has begun to change it.
      while (!fileChanged(path, before)) {
        if (job.finished()) return std::chrono::microseconds(0);
      }
    }
    if (delay.count() > 0) std::this_thread::sleep_for(delay);
    job.kill();
  }
  job.wait();
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
}

TEST(KillDuringSave, LeavesOldNewOrAStateBetweenNeverZeroBytes) {
  TempFolder dir;
  const std::string path = dir.at("file.txt");
  // About 5 MiB growing to about 8 MiB, the match in every line.
  const int lines = 200000;
  const std::string shortText = linesWith("key", lines);
  const std::string longText = linesWith("a much longer key", lines);

  // How long an undisturbed job takes here, each way.
  writeFile(path, shortText);
  const auto growTime = runJob(path, "key", "a much longer key", std::chrono::microseconds(-1));
  ASSERT_EQ(readFile(path), longText);
  const auto shrinkTime = runJob(path, "a much longer key", "key", std::chrono::microseconds(-1));
  ASSERT_EQ(readFile(path), shortText);

  std::mt19937 random(20261213);
  std::map<std::string, int> counts;
  const int kills = 48;
  for (int round = 0; round < kills; ++round) {
    const bool grow = round % 2 == 0;
    const std::string& from = grow ? shortText : longText;
    const std::string& to = grow ? longText : shortText;
    writeFile(path, from);
    // Every other pair of rounds kills at any moment of the job; the others
    // within 0.6 ms after the save began to write.
    const Start start = round % 4 < 2 ? Start::Job : Start::FirstWrite;
    const long span = start == Start::Job ? (grow ? growTime : shrinkTime).count() * 6 / 5 : 600;
    const std::chrono::microseconds delay(std::uniform_int_distribution<long>(0, span)(random));
    runJob(path, grow ? "key" : "a much longer key", grow ? "a much longer key" : "key", delay, start);

    const std::string file = readFile(path);
    const State state = classify(file, from, to);
    counts[std::string(grow ? "growing: " : "shrinking: ") + nameOf(state)]++;
    EXPECT_NE(state, State::Other) << "round " << round << ": " << file.size() << " bytes";
    EXPECT_EQ(std::count(file.begin(), file.end(), '\0'), 0) << "round " << round;
  }
  std::string report = "kills: " + std::to_string(kills) + "; undisturbed job: growing " +
                       std::to_string(growTime.count()) + " us, shrinking " + std::to_string(shrinkTime.count()) +
                       " us\n";
  for (const auto& [name, n] : counts) report += "  " + name + ": " + std::to_string(n) + "\n";
  std::printf("%s", report.c_str());
  RecordProperty("states", report);
}

}  // namespace
