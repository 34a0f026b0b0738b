// The settings file when saving it goes wrong: the disk fills up in the
// middle of a save, or two copies of the program close at the same moment.
// The file always stays readable, every value in it whole.

#include "settings/SettingsFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using settings::Rect;
using settings::SettingsFile;
using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;

// Everything the settings file keeps, in the order a save writes it.
using Values = settings::Settings;
constexpr int kFields = 9;

// Which of the values' fields equal those of a, one flag per field in save order.
std::array<bool, kFields> sameFields(const Values& x, const Values& a) {
  return {x.folder == a.folder,
          x.maskText == a.maskText,
          x.caseChecked == a.caseChecked,
          x.multilineChecked == a.multilineChecked,
          x.editFindText == a.editFindText,
          x.editReplaceText == a.editReplaceText,
          x.memoFindText == a.memoFindText,
          x.memoReplaceText == a.memoReplaceText,
          x.bounds == a.bounds};
}

Values loadValues(const std::string& path) { return SettingsFile(path).load(); }

// Two full sets of settings that differ in every value. The folders exist,
// so that loading takes them; the texts are long, so that a save makes the
// file grow a lot.
struct TwoSettings {
  TempFolder dir;
  std::string path = dir.at("Parloven.ini");
  Values first, second;

  TwoSettings() {
    for (const char* name : {"one", "two"}) ::mkdir(dir.at(name).c_str(), 0755);
    first = {dir.at("one"),           "*.txt", false, false, "find one", "replace one", "a\r\nb\r\n", "c\r\n",
             Rect{200, 200, 800, 600}};
    second = {dir.at("two"),
              "*.md;*.t*",
              true,
              true,
              std::string(700, 'f'),
              std::string(700, 'r'),
              std::string(600, 'm') + "\r\n" + std::string(600, 'n') + "\r\n",
              std::string(500, 'z') + "\r\n",
              Rect{-10, 20, 1910, 1060}};
  }
  void save(const Values& values) const { SettingsFile(path).save(values); }
};

// A save that meets a full disk stops with "Unable to write to <file>"; the
// file then holds the old settings, every one of them, and no scratch file is
// left behind. A save that fits holds the new settings, every one of them.
TEST(SettingsFaults, DiskFullDuringASaveLeavesTheOldSettingsOrTheNewNeverAMix) {
  TwoSettings s;
  s.save(s.first);
  const std::string oldBytes = readFile(s.path);
  ASSERT_EQ(loadValues(s.path), s.first);
  s.save(s.second);
  const std::size_t newSize = readFile(s.path).size();

  std::vector<int> stoppedAt;
  std::vector<std::size_t> limits;
  for (std::size_t limit = 0; limit < newSize; limit += 151) limits.push_back(limit);
  limits.push_back(newSize);
  for (const std::size_t limit : limits) {
    writeFile(s.path, oldBytes);
    const int code = testsupport::exitCodeOfChild(
        [&] {
          try {
            s.save(s.second);
            return 0;
          } catch (const settings::WriteError& e) {
            return std::string(e.what()) == "Unable to write to " + s.path ? 1 : 2;
          }
        },
        {.fileSizeLimit = limit});
    ASSERT_TRUE(code == 0 || code == 1) << "limit " << limit << ", exit code " << code;

    const Values loaded = loadValues(s.path);
    const auto isNew = sameFields(loaded, s.second);
    const auto isOld = sameFields(loaded, s.first);
    int newCount = 0;
    for (int f = 0; f < kFields; ++f) {
      EXPECT_TRUE(code == 0 ? isNew[f] : isOld[f]) << "limit " << limit << ": field " << f;
      newCount += isNew[f] ? 1 : 0;
    }
    if (code != 0) {
      EXPECT_EQ(readFile(s.path), oldBytes) << "limit " << limit;
    }
    stoppedAt.push_back(newCount);

    EXPECT_THAT(s.dir.entries(), testing::ElementsAre("Parloven.ini", "one", "two")) << "limit " << limit;
  }
  // The limits tried reach from "nothing can be written" to "all of it fits".
  EXPECT_EQ(stoppedAt.front(), 0);
  EXPECT_EQ(stoppedAt.back(), kFields);
}

// Two copies of the program close at the same moment, each saving its own
// settings over the same file: afterwards the file holds the settings of one
// of them, whole.
TEST(SettingsFaults, TwoCopiesClosingAtOnceLeaveTheSettingsOfOneOfThem) {
  TwoSettings s;
  s.save(s.first);
  constexpr int kRounds = 30;
  int firstWon = 0, secondWon = 0;
  for (int round = 0; round < kRounds; ++round) {
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<std::unique_ptr<testsupport::ChildProcess>> copies;
    for (const Values* values : {&s.first, &s.second}) {
      copies.push_back(std::make_unique<testsupport::ChildProcess>([&] {
        ::close(gate[1]);
        char c;
        while (::read(gate[0], &c, 1) < 0 && errno == EINTR) {
        }
        s.save(*values);
        return 0;
      }));
    }
    ::close(gate[0]);
    ::close(gate[1]);  // both copies start saving now
    for (const auto& copy : copies) EXPECT_EQ(copy->wait(), 0) << "round " << round;
    const Values loaded = loadValues(s.path);
    if (loaded == s.first)
      ++firstWon;
    else if (loaded == s.second)
      ++secondWon;
    else
      ADD_FAILURE() << "round " << round << ": the file mixes the two copies' settings";
  }
  EXPECT_EQ(firstWon + secondWon, kRounds);
}

}  // namespace
