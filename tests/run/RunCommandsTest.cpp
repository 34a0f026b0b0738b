#include "run/RunCommands.h"

#include "engine/Errors.h"
#include "engine/TextBuffer.h"
#include "platform/CodePage1251.h"
#include "platform/IoError.h"
#include "tests/run/FakeRunHost.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using run::Answer;
using runtest::FakeRunHost;
using Log = std::vector<std::string>;

// A fresh folder under the temporary directory, removed afterwards.
class RunCommands : public ::testing::Test {
protected:
  std::string path(const std::string& name) const { return dir_.at(name); }
  void write(const std::string& name, const std::string& bytes) { testsupport::writeFile(path(name), bytes); }
  std::string read(const std::string& name) const { return testsupport::readFile(path(name)); }
  // Owner-write bit cleared: read-only to the program, even when run as root.
  void makeReadOnly(const std::string& name) { testsupport::makeReadOnly(path(name)); }
  // Puts the file's time stamp an hour back, so an unwanted rewrite shows.
  fs::file_time_type age(const std::string& name) {
    const auto stamp = fs::last_write_time(path(name)) - std::chrono::hours(1);
    fs::last_write_time(path(name), stamp);
    return stamp;
  }

  // A host over the folder whose list holds names; find "foo", replace "bar".
  FakeRunHost host(std::vector<std::string> names) {
    FakeRunHost h(dir_.path());
    h.names = std::move(names);
    h.editFind = "foo";
    h.editReplace = "bar";
    return h;
  }

  testsupport::TempFolder dir_;
  engine::TextBuffer buffer;  // the program's one text buffer
};

const std::string kChooseFile = platform::utf8ToCp1251("Выберите файл для замены текста.").value();

// --- All files -------------------------------------------------------------

TEST_F(RunCommands, AllFilesWalksTheListAndLeavesNothingSelected) {
  write("a.txt", "one foo\n");
  write("b.txt", "foo\r\nfoo");
  write("c.txt", "nothing here\n");
  const auto stampC = age("c.txt");
  auto h = host({"a.txt", "b.txt", "c.txt"});
  h.selected = 2;

  run::runAllFiles(h, buffer);

  EXPECT_EQ(read("a.txt"), "one bar\r\n");
  EXPECT_EQ(read("b.txt"), "bar\r\nbar\r\n");
  EXPECT_EQ(read("c.txt"), "nothing here\n");
  EXPECT_EQ(fs::last_write_time(path("c.txt")), stampC);
  EXPECT_EQ(h.log, (Log{"controls off", "busy on", "select first", "select 1", "repaint", "select 2", "repaint",
                        "select 3", "repaint", "controls on", "busy off", "refresh"}));
  EXPECT_TRUE(h.controlsEnabled);
  EXPECT_FALSE(h.busy);
  EXPECT_EQ(h.selectedIndex(), -1);
  EXPECT_TRUE(h.prompts.empty());
}

TEST_F(RunCommands, AllFilesStopsAtAReadOnlyFileThenRestoresTheWindowAndRethrows) {
  write("a.txt", "foo\r\n");
  write("b.txt", "foo\r\n");
  write("c.txt", "foo\r\n");
  write("d.txt", "new\r\n");  // not listed yet: shows the list is read again
  makeReadOnly("b.txt");
  auto h = host({"a.txt", "b.txt", "c.txt"});

  try {
    run::runAllFiles(h, buffer);
    FAIL() << "the job error was swallowed";
  } catch (const engine::FileCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path("b.txt"));
  }

  EXPECT_EQ(read("a.txt"), "bar\r\n");
  EXPECT_EQ(read("b.txt"), "foo\r\n");
  EXPECT_EQ(read("c.txt"), "foo\r\n");
  EXPECT_EQ(h.log, (Log{"controls off", "busy on", "select first", "select 1", "repaint", "controls on",
                        "busy off", "refresh"}));
  EXPECT_TRUE(h.controlsEnabled);
  EXPECT_FALSE(h.busy);
  EXPECT_EQ(h.names, (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "d.txt"}));
}

TEST_F(RunCommands, AllFilesProcessesAFileListedTwiceTwice) {
  write("a.txt", "x\n");
  auto h = host({"a.txt", "a.txt"});
  h.editFind = "x";
  h.editReplace = "xx";

  run::runAllFiles(h, buffer);

  EXPECT_EQ(read("a.txt"), "xxxx\r\n");
}

TEST_F(RunCommands, AllFilesReadsTheControlsAnewForEveryFile) {
  write("a.txt", "foo\r\n");
  write("b.txt", "foo\r\n");
  auto h = host({"a.txt", "b.txt"});
  h.editReplace = "one";
  h.onRepaint = [](FakeRunHost& self) { self.editReplace = "two"; };

  run::runAllFiles(h, buffer);

  EXPECT_EQ(read("a.txt"), "one\r\n");
  EXPECT_EQ(read("b.txt"), "two\r\n");
}

TEST_F(RunCommands, AllFilesDoesNothingWhenCheckRefuses) {
  write("a.txt", "foo\r\n");
  write("win.ini", "foo\r\n");
  auto h = host({"a.txt", "win.ini"});
  h.answers = {Answer::No};

  run::runAllFiles(h, buffer);

  EXPECT_EQ(read("a.txt"), "foo\r\n");
  EXPECT_EQ(read("win.ini"), "foo\r\n");
  EXPECT_EQ(h.log, (Log{"question"}));
}

TEST_F(RunCommands, AllFilesRefreshErrorPropagatesAfterACleanRun) {
  write("a.txt", "foo\r\n");
  auto h = host({"a.txt"});
  h.refreshFails = true;

  EXPECT_THROW(run::runAllFiles(h, buffer), platform::IoError);
  EXPECT_EQ(read("a.txt"), "bar\r\n");
  EXPECT_TRUE(h.controlsEnabled);
  EXPECT_FALSE(h.busy);
}

TEST_F(RunCommands, AllFilesJobErrorWinsOverARefreshError) {
  write("a.txt", "foo\r\n");
  makeReadOnly("a.txt");
  auto h = host({"a.txt"});
  h.refreshFails = true;

  try {
    run::runAllFiles(h, buffer);
    FAIL() << "no error";
  } catch (const engine::FileCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path("a.txt"));
  }
  EXPECT_TRUE(h.controlsEnabled);
  EXPECT_FALSE(h.busy);
  EXPECT_EQ(h.count("refresh"), 1);
}

TEST_F(RunCommands, AllFilesMissingFileEndsTheRunWithCannotOpen) {
  write("b.txt", "foo\r\n");
  auto h = host({"a.txt", "b.txt"});  // a.txt vanished after the list was read

  try {
    run::runAllFiles(h, buffer);
    FAIL() << "no error";
  } catch (const engine::FileOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + path("a.txt"));
  }
  EXPECT_EQ(read("b.txt"), "foo\r\n");
  EXPECT_TRUE(h.controlsEnabled);
  EXPECT_EQ(h.count("refresh"), 1);
}

// --- Selected file ---------------------------------------------------------

TEST_F(RunCommands, SelectedFileRunsTheJobAndSelectsTheSamePositionAgain) {
  write("a.txt", "foo\r\n");
  write("b.txt", "foo\n");
  write("c.txt", "foo\r\n");
  auto h = host({"a.txt", "b.txt", "c.txt"});
  h.selected = 1;

  run::runSelectedFile(h, buffer);

  EXPECT_EQ(read("a.txt"), "foo\r\n");
  EXPECT_EQ(read("b.txt"), "bar\r\n");
  EXPECT_EQ(read("c.txt"), "foo\r\n");
  EXPECT_EQ(h.log, (Log{"refresh", "select 1"}));  // controls never disabled
  EXPECT_EQ(h.selectedIndex(), 1);
}

TEST_F(RunCommands, SelectedFileAsksForAFileBeforeAnyCheck) {
  fs::create_directory(path("sub"));
  write("win.ini", "foo\r\n");
  struct Case {
    const char* what;
    std::vector<std::string> names;
    int selected;
  };
  const Case cases[] = {
      {"empty listing, nothing selected", {}, -1},
      {"nothing selected", {"win.ini"}, -1},
      {"a folder selected", {"sub", "win.ini"}, 0},
      {"a listed file that is gone", {"gone.txt", "win.ini"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto h = host(c.names);
    h.editFind.clear();  // Check would refuse too, were it asked
    h.mask = "*.*";
    h.selected = c.selected;

    run::runSelectedFile(h, buffer);

    EXPECT_EQ(h.prompts, (std::vector<FakeRunHost::Prompt>{{false, kChooseFile}}));
    EXPECT_EQ(h.log, (Log{"information"}));
  }
  EXPECT_EQ(read("win.ini"), "foo\r\n");
}

TEST_F(RunCommands, SelectedFileChecksAfterTheFileIsThere) {
  write("a.txt", "foo\r\n");
  write("win.ini", "foo\r\n");
  auto h = host({"a.txt", "win.ini"});
  h.selected = 0;
  h.answers = {Answer::No};

  run::runSelectedFile(h, buffer);

  EXPECT_EQ(h.log, (Log{"question"}));
  EXPECT_EQ(read("a.txt"), "foo\r\n");
  EXPECT_EQ(h.selectedIndex(), 0);
}

TEST_F(RunCommands, SelectedFileJobErrorLeavesTheListAlone) {
  write("a.txt", "foo\r\n");
  write("b.txt", "foo\r\n");
  makeReadOnly("b.txt");
  auto h = host({"a.txt", "b.txt"});
  h.selected = 1;

  try {
    run::runSelectedFile(h, buffer);
    FAIL() << "no error";
  } catch (const engine::FileCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path("b.txt"));
  }
  EXPECT_EQ(read("b.txt"), "foo\r\n");
  EXPECT_TRUE(h.log.empty());
  EXPECT_EQ(h.selectedIndex(), 1);
}

TEST_F(RunCommands, JobTakesTheTextsOfTheCurrentModeAndTheCaseOption) {
  struct Case {
    const char* what;
    bool multiline, caseSensitive;
    std::string editFind, editReplace, memoFind, memoReplace;
    std::string before, after;
  };
  const Case cases[] = {
      {"one-line mode uses the edit texts", false, true, "b", "X", "a", "Y", "abc\n", "aXc\r\n"},
      {"multi-line mode uses the memo texts", true, true, "x", "Q", "a\r\nb", "Z", "xa\nbc\n", "xZc\r\n"},
      {"case ignored when the option is off", false, false, "B", "X", "", "", "abc\n", "aXc\r\n"},
      {"case respected when the option is on", false, true, "B", "X", "", "", "abc\n", "abc\n"},
      {"empty one-line find with a hidden memo text changes nothing", false, false, "", "X", "abc", "Y", "abc\n",
       "abc\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("f.txt", c.before);
    auto h = host({"f.txt"});
    h.selected = 0;
    h.multiOn = c.multiline;
    h.caseOn = c.caseSensitive;
    h.editFind = c.editFind;
    h.editReplace = c.editReplace;
    h.memoFind = c.memoFind;
    h.memoReplace = c.memoReplace;

    run::runSelectedFile(h, buffer);

    EXPECT_EQ(read("f.txt"), c.after);
    EXPECT_TRUE(h.prompts.empty());
  }
}

}  // namespace
