// Runs over real folders whose files and folders change, or are odd, at the
// worst moment: the run stops at the first file it cannot read, touches
// nothing it was not asked to, and the window is usable afterwards.

#include "engine/Errors.h"
#include "engine/TextBuffer.h"
#include "run/RunCommands.h"
#include "tests/faults/ListingHost.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using faults::ListingHost;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;
namespace fs = std::filesystem;

// Find "foo", replace it by "foo!": every pass over a file adds one "!", so
// a file processed twice, or not at all, shows.
void oneLineTexts(ListingHost& host) { host.texts("foo", "foo!"); }

// What becomes of the file the run reaches second, after the first one was
// processed and before the second one's turn.
struct SecondFileFault {
  const char* name;
  std::function<void(const std::string& path)> apply;
};

void PrintTo(const SecondFileFault& fault, std::ostream* os) { *os << fault.name; }

class FileChangedBeforeItsTurn : public testing::TestWithParam<SecondFileFault> {};

TEST_P(FileChangedBeforeItsTurn, EndsTheRunThereAndTouchesNothingAfterIt) {
  TempFolder dir;
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) writeFile(dir.at(name), "foo\r\n");
  const auto cStamp = fs::last_write_time(dir.at("c.txt")) - std::chrono::hours(1);
  fs::last_write_time(dir.at("c.txt"), cStamp);

  ListingHost host(dir.path());
  engine::TextBuffer buffer;
  oneLineTexts(host);
  host.host().refreshFileList();
  ASSERT_THAT(host.names(), ElementsAre("a.txt", "b.txt", "c.txt"));
  host.view.onRepaint = [&] {
    if (host.view.count("repaint") == 1) GetParam().apply(dir.at("b.txt"));
  };

  try {
    run::runAllFiles(host.host(), buffer);
    FAIL() << "the run reported nothing";
  } catch (const engine::FileOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + dir.at("b.txt"));
  }
  EXPECT_EQ(readFile(dir.at("a.txt")), "foo!\r\n");
  EXPECT_EQ(readFile(dir.at("c.txt")), "foo\r\n");
  EXPECT_EQ(fs::last_write_time(dir.at("c.txt")), cStamp);
  EXPECT_TRUE(host.controlsEnabled());
  EXPECT_FALSE(host.host().busy());
  EXPECT_EQ(host.refreshes, 2);  // the listing above and the run's own
  EXPECT_THAT(host.names(), ElementsAre("a.txt", "c.txt"));
  EXPECT_EQ(host.host().selectedIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    RunFaults, FileChangedBeforeItsTurn,
    testing::Values(SecondFileFault{"Deleted", [](const std::string& p) { ASSERT_EQ(::unlink(p.c_str()), 0); }},
                    // Nobody writes into the pipe: opening and reading it must not wait.
                    SecondFileFault{"ReplacedByAPipe",
                                    [](const std::string& p) {
                                      ASSERT_EQ(::unlink(p.c_str()), 0);
                                      ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
                                    }},
                    SecondFileFault{"ReplacedByAFolder",
                                    [](const std::string& p) {
                                      ASSERT_EQ(::unlink(p.c_str()), 0);
                                      ASSERT_EQ(::mkdir(p.c_str(), 0755), 0);
                                    }}),
    [](const testing::TestParamInfo<SecondFileFault>& info) { return std::string(info.param.name); });

// The folder goes, or a file takes its place, after the list was read.
struct FolderFault {
  const char* name;
  bool replacedByAFile;
  const char* refreshError;
};

void PrintTo(const FolderFault& fault, std::ostream* os) { *os << fault.name; }

class FolderGoneAfterListing : public testing::TestWithParam<FolderFault> {};

TEST_P(FolderGoneAfterListing, RunReportsItTouchesNothingAndTheProgramGoesOn) {
  TempFolder root;
  const std::string folder = root.at("texts");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  writeFile(folder + "/a.txt", "foo\r\n");
  writeFile(folder + "/b.txt", "foo\r\n");
  ListingHost host(folder);
  engine::TextBuffer buffer;
  oneLineTexts(host);
  host.host().refreshFileList();
  ASSERT_THAT(host.names(), ElementsAre("a.txt", "b.txt"));

  fs::remove_all(folder);
  if (GetParam().replacedByAFile) writeFile(folder, "not a folder\r\n");

  try {
    run::runAllFiles(host.host(), buffer);
    FAIL() << "the run reported nothing";
  } catch (const engine::FileOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + folder + "/a.txt");
  }
  EXPECT_THAT(host.refreshErrors, ElementsAre(GetParam().refreshError));
  EXPECT_THAT(host.names(), ElementsAre("a.txt", "b.txt"));  // the list keeps its names
  EXPECT_TRUE(host.controlsEnabled());
  EXPECT_FALSE(host.host().busy());

  // The selected-file command finds no file there and says so.
  host.view.pick(1);
  run::runSelectedFile(host.host(), buffer);
  ASSERT_FALSE(host.view.boxes.empty());
  EXPECT_EQ(host.view.boxes.back().kind, windowtest::RecordingView::Box::Information);

  // Nothing was created or changed anywhere.
  const std::vector<std::string> rootEntries = root.entries();
  if (GetParam().replacedByAFile) {
    EXPECT_THAT(rootEntries, ElementsAre("texts"));
    EXPECT_EQ(readFile(folder), "not a folder\r\n");
  } else {
    EXPECT_THAT(rootEntries, testing::IsEmpty());
  }

  // The folder comes back: the next refresh and run work as usual.
  fs::remove_all(folder);
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  writeFile(folder + "/c.txt", "foo\r\n");
  host.host().refreshFileList();
  EXPECT_THAT(host.names(), ElementsAre("c.txt"));
  run::runAllFiles(host.host(), buffer);
  EXPECT_EQ(readFile(folder + "/c.txt"), "foo!\r\n");
}

INSTANTIATE_TEST_SUITE_P(RunFaults, FolderGoneAfterListing,
                         testing::Values(FolderFault{"Removed", false, "File not found"},
                                         FolderFault{"ReplacedByAFile", true, "Invalid filename"}),
                         [](const testing::TestParamInfo<FolderFault>& info) {
                           return std::string(info.param.name);
                         });

// Names that a text conversion, a shell or a line-oriented tool would change.
const std::vector<std::string> kOddNames = {
    "line\nbreak.txt", std::string("bad\xff\xfe.txt"),
    "-rf.txt",         "--.txt",
    "with space.txt",  " leading blank.txt",
    "quo\"te's.txt",   "cr\rname.txt",
    "back\\slash.txt", "star*?.txt",
    "Привет.txt",      std::string("cp1251 \xcf\xf0\xe8.txt"),
};

TEST(RunFaults, OddNamesAreListedAndEachRunTouchesExactlyItsFile) {
  TempFolder dir;
  for (const std::string& name : kOddNames) writeFile(dir.at(name), "foo\r\n");
  // Where a mangled name could lead instead.
  const std::vector<std::string> decoys = {"line", "break.txt", "bad??.txt", "rf.txt", "with", "star.txt"};
  for (const std::string& name : decoys) writeFile(dir.at(name), "foo\r\n");

  ListingHost host(dir.path());
  engine::TextBuffer buffer;
  oneLineTexts(host);
  host.host().refreshFileList();
  std::vector<std::string> listed = kOddNames;
  listed.insert(listed.end(), {"break.txt", "bad??.txt", "rf.txt", "star.txt"});
  ASSERT_THAT(host.names(), UnorderedElementsAreArray(listed));

  // The selected-file command, on each odd name in turn: that file gains one
  // "!", every other file stays as it is.
  std::map<std::string, std::string> expected;
  for (const std::string& name : kOddNames) expected[name] = "foo\r\n";
  for (const std::string& name : decoys) expected[name] = "foo\r\n";
  for (const std::string& name : kOddNames) {
    const auto it = std::find(host.names().begin(), host.names().end(), name);
    ASSERT_NE(it, host.names().end());
    host.view.pick(static_cast<int>(it - host.names().begin()));
    run::runSelectedFile(host.host(), buffer);
    EXPECT_EQ(host.names()[static_cast<std::size_t>(host.host().selectedIndex())], name);
    expected[name] = "foo!\r\n";
    for (const auto& [file, bytes] : expected) EXPECT_EQ(readFile(dir.at(file)), bytes) << "after " << name;
  }
  EXPECT_TRUE(host.view.boxes.empty());

  // The all-files command: every listed file exactly once more.
  run::runAllFiles(host.host(), buffer);
  for (const std::string& name : kOddNames) EXPECT_EQ(readFile(dir.at(name)), "foo!!\r\n");
  for (const char* name : {"break.txt", "bad??.txt", "rf.txt", "star.txt"})
    EXPECT_EQ(readFile(dir.at(name)), "foo!\r\n");
  for (const char* name : {"line", "with"}) EXPECT_EQ(readFile(dir.at(name)), "foo\r\n");
}

TEST(RunFaults, ALinkToAFileElsewhereIsRewrittenThroughTheLink) {
  TempFolder root;
  const std::string here = root.at("here"), there = root.at("there");
  ASSERT_EQ(::mkdir(here.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(there.c_str(), 0755), 0);
  writeFile(there + "/target.txt", "foo\r\n");
  writeFile(there + "/other.txt", "foo\r\n");
  ASSERT_EQ(::symlink("../there/target.txt", (here + "/link.txt").c_str()), 0);
  ASSERT_EQ(::symlink(there.c_str(), (here + "/folder.txt").c_str()), 0);
  ASSERT_EQ(::symlink("../there/missing.txt", (here + "/broken.txt").c_str()), 0);
  writeFile(here + "/own.txt", "foo\r\n");
  struct stat before {};
  ASSERT_EQ(::stat((there + "/target.txt").c_str(), &before), 0);

  ListingHost host(here);
  engine::TextBuffer buffer;
  oneLineTexts(host);
  host.host().refreshFileList();
  ASSERT_THAT(host.names(), ElementsAre("link.txt", "own.txt"));
  run::runAllFiles(host.host(), buffer);

  EXPECT_EQ(readFile(there + "/target.txt"), "foo!\r\n");
  EXPECT_EQ(readFile(here + "/own.txt"), "foo!\r\n");
  EXPECT_EQ(readFile(there + "/other.txt"), "foo\r\n");
  EXPECT_TRUE(fs::is_symlink(here + "/link.txt"));
  EXPECT_EQ(fs::read_symlink(here + "/link.txt"), "../there/target.txt");
  struct stat after {};
  ASSERT_EQ(::stat((there + "/target.txt").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);            // the same file, rewritten in place
  EXPECT_FALSE(fs::exists(there + "/missing.txt"));  // the broken link created nothing
  EXPECT_TRUE(fs::is_symlink(here + "/broken.txt"));
}

// The disk fills up while the second file of an all-files run is written:
// the first keeps its change, the second its previous contents, the third is
// never reached, and the user sees "Stream write error".
TEST(RunFaults, DiskFullDuringTheRunKeepsTheFileBeingWrittenWhole) {
  TempFolder dir;
  writeFile(dir.at("a.txt"), "foo\r\n");
  const std::string bOld = "foo\r\nline two\r\nfoo\r\nfoo\r\n";
  writeFile(dir.at("b.txt"), bOld);
  writeFile(dir.at("c.txt"), "foo\r\n");
  const std::string longText(1500, 'x');

  // a.txt grows to 1502 bytes, b.txt would need 4522.
  const int code = testsupport::exitCodeOfChild(
      [&] {
        ListingHost host(dir.path());
        engine::TextBuffer buffer;
        host.texts("foo", longText);
        host.host().refreshFileList();
        try {
          run::runAllFiles(host.host(), buffer);
          return 10;
        } catch (const engine::StreamWriteError& e) {
          if (std::string(e.what()) != "Stream write error") return 11;
        }
        return host.controlsEnabled() && host.refreshes == 2 ? 0 : 12;
      },
      {.fileSizeLimit = 4096});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(readFile(dir.at("a.txt")), longText + "\r\n");
  EXPECT_EQ(readFile(dir.at("b.txt")), bOld);
  EXPECT_EQ(readFile(dir.at("c.txt")), "foo\r\n");
}

}  // namespace
