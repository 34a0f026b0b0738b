// The two run commands over the main window's real presenter, its face a
// recording view: the files they change, and what they do to the window.

#include "run/RunCommands.h"

#include "engine/Errors.h"
#include "engine/TextBuffer.h"
#include "platform/FolderListing.h"
#include "platform/IoError.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/window/RecordingView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using window::ControlId;
using windowtest::RecordingView;
using windowtest::WindowFixture;
using Log = std::vector<std::string>;
using Box = RecordingView::Box;

// What the window's log holds when a run disables and enables the controls:
// every one standing on the window, all but Close.
const Log kControlsOff = {"disable GBox_Path", "disable GBox_Text", "disable But_All", "disable But_One",
                          "disable But_Help"};
// The same controls as kControlsOff, in the same order, so the two logs mirror each other around a
// run.
const Log kControlsOn = {"enable GBox_Path", "enable GBox_Text", "enable But_All", "enable But_One",
                         "enable But_Help"};

// Takes the first log by value and appends the second, so expected logs can be written as sums of
// pieces.
Log operator+(Log a, const Log& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A fresh folder listed in the window with the mask "*.txt" (no question
// before a run); find "foo", replace "bar". The folder is read through a
// reader that counts the re-readings of the file list and fails them on
// request.
class RunCommands : public ::testing::Test {
public:
  // The fixture's folder reader is wrapped so the test can count re-readings of the file list and
  // make them fail. A reading without subfolders is the one counted.
  RunCommands()
      : w({}, {.readFolder = [this](const std::string& folder, std::string_view mask, bool withSubfolders,
                                    const platform::ListingWatch& watch) {
            // Only a reading without subfolders counts as a refresh or may throw, so readings that
            // take subfolders are never failed.
            if (!withSubfolders) {
              ++refreshes;
              if (refreshFails) throw platform::IoError(ENOENT);
            }
            platform::FolderContents contents = platform::readFolder(folder, mask, watch);
            // Subfolders are dropped from a plain reading, so only files reach the list.
            if (!withSubfolders) contents.subfolders.clear();
            return contents;
          }}) {}

  // Lists the folder (with mask) and clears the log; the texts foo and bar.
  void list(const std::string& mask = "*.txt") {
    // The mask goes in before setFolder, so the first listing already uses it.
    w.presenter.setMaskText(mask);
    w.presenter.setFolder(dir_.path());
    w.view.fields[ControlId::Edit_Find] = "foo";
    w.view.fields[ControlId::Edit_Replace] = "bar";
    // Resets the count after setFolder's own listing, so the tests count only the re-readings a
    // run makes.
    refreshes = 0;
    w.view.log.clear();
  }

  std::string path(const std::string& name) const { return dir_.at(name); }
  void write(const std::string& name, const std::string& bytes) { testsupport::writeFile(path(name), bytes); }
  std::string read(const std::string& name) const { return testsupport::readFile(path(name)); }
  // Owner-write bit cleared: read-only to the program, even when run as root.
  void makeReadOnly(const std::string& name) { testsupport::makeReadOnly(path(name)); }
  // Puts the file's time stamp an hour back, so an unwanted rewrite shows.
  fs::file_time_type age(const std::string& name) {
    // Moving the stamp back an hour makes any rewrite during the test change it, even on a file
    // system with coarse timestamps.
    const auto stamp = fs::last_write_time(path(name)) - std::chrono::hours(1);
    fs::last_write_time(path(name), stamp);
    return stamp;
  }

  window::MainPresenter& host() { return w.presenter; }
  RecordingView& view() { return w.view; }

  // dir_ is declared before w, so the folder is made before the window and outlives it. refreshes
  // and refreshFails also exist before the reader lambda can run.
  testsupport::TempFolder dir_;
  int refreshes = 0;
  bool refreshFails = false;
  WindowFixture w;
  engine::TextBuffer buffer;  // the program's one text buffer
};

// --- All files -------------------------------------------------------------

TEST_F(RunCommands, AllFilesWalksTheListAndLeavesNothingSelected) {
  write("a.txt", "one foo\n");
  write("b.txt", "foo\r\nfoo");
  write("c.txt", "nothing here\n");
  const auto stampC = age("c.txt");
  list();
  host().setSelectedIndex(2);
  view().log.clear();

  run::runAllFiles(host(), buffer);

  // A rewritten file gets "\r\n" line ends, and a last line without one gains it, as "foo\r\nfoo"
  // becoming "bar\r\nbar\r\n" shows.
  EXPECT_EQ(read("a.txt"), "one bar\r\n");
  EXPECT_EQ(read("b.txt"), "bar\r\nbar\r\n");
  EXPECT_EQ(read("c.txt"), "nothing here\n");
  // c.txt has no match, and its unchanged stamp shows it was not written at all.
  EXPECT_EQ(fs::last_write_time(path("c.txt")), stampC);
  // The selection walks the list; past its end it stays on the last file.
  const Log walk = {"hold input", "pointer on", "select 0", "select 1",
                    "repaint",    "select 2",   "repaint",  "repaint"};
  EXPECT_EQ(view().log, (kControlsOff + walk + kControlsOn + Log{"drop input", "pointer off", "files"}));
  // One re-reading, the "files" event at the end of the log, which is also why nothing is selected
  // afterwards.
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(host().busy());
  EXPECT_EQ(view().waitPointers, 0);
  EXPECT_EQ(host().selectedIndex(), -1);
  EXPECT_TRUE(view().boxes.empty());
}

TEST_F(RunCommands, AllFilesShowsTheWaitPointerAndHoldsInputWhileItWorks) {
  write("a.txt", "foo\r\n");
  write("b.txt", "foo\r\n");
  list();
  std::vector<std::string> during;
  // Records the window's state at each repaint, one for each of the two files, so the wait
  // pointer, held input and disabled controls are seen during the work and not only before or
  // after it.
  view().onRepaint = [&] {
    during.push_back((view().waitPointers == 1 ? "wait pointer, " : "no wait pointer, ") +
                     std::string(view().inputHeld ? "input held, " : "input taken, ") +
                     (view().enabled[ControlId::But_All] ? "controls on" : "controls off"));
  };

  run::runAllFiles(host(), buffer);

  EXPECT_THAT(during,
              ElementsAre("wait pointer, input held, controls off", "wait pointer, input held, controls off"));
  EXPECT_FALSE(view().inputHeld);
  // But_Cancel never appears in the enabled map, so the run never touches it.
  EXPECT_EQ(view().enabled.count(ControlId::But_Cancel), 0u) << "Close is never disabled";
}

TEST_F(RunCommands, AllFilesStopsAtAReadOnlyFileThenRestoresTheWindowAndRethrows) {
  write("a.txt", "foo\r\n");
  write("b.txt", "foo\r\n");
  write("c.txt", "foo\r\n");
  makeReadOnly("b.txt");
  list();
  // d.txt is written after the listing, so finding it in the names at the end proves the list was
  // read again after the error.
  write("d.txt", "new\r\n");  // not listed yet: shows the list is read again

  try {
    run::runAllFiles(host(), buffer);
    FAIL() << "the job error was swallowed";
  } catch (const engine::FileCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path("b.txt"));
  }

  EXPECT_EQ(read("a.txt"), "bar\r\n");
  EXPECT_EQ(read("b.txt"), "foo\r\n");
  EXPECT_EQ(read("c.txt"), "foo\r\n");
  // The log stops after b.txt's selection, and c.txt is untouched, so the run ends at the first
  // failing file yet still restores the controls and re-reads the list.
  EXPECT_EQ(view().log, (kControlsOff + Log{"hold input", "pointer on", "select 0", "select 1", "repaint"} +
                         kControlsOn + Log{"drop input", "pointer off", "files"}));
  EXPECT_FALSE(host().busy());
  EXPECT_THAT(host().names(), ElementsAre("a.txt", "b.txt", "c.txt", "d.txt"));
}

TEST_F(RunCommands, AllFilesProcessesAFileListedTwiceTwice) {
  write("a.txt", "x\n");
  // The repeated pattern lists a.txt twice, and each entry is processed: "x\n" becomes "xx\r\n",
  // then "xxxx\r\n".
  list("*.txt;*.txt");
  ASSERT_THAT(host().names(), ElementsAre("a.txt", "a.txt"));
  view().fields[ControlId::Edit_Find] = "x";
  view().fields[ControlId::Edit_Replace] = "xx";

  run::runAllFiles(host(), buffer);

  EXPECT_EQ(read("a.txt"), "xxxx\r\n");
}

TEST_F(RunCommands, AllFilesReadsTheControlsAnewForEveryFile) {
  write("a.txt", "foo\r\n");
  write("b.txt", "foo\r\n");
  list();
  view().fields[ControlId::Edit_Replace] = "one";
  // The replace text changes at the first repaint, after a.txt is done, so b.txt getting "two"
  // shows the texts are read again for each file.
  view().onRepaint = [&] { view().fields[ControlId::Edit_Replace] = "two"; };

  run::runAllFiles(host(), buffer);

  EXPECT_EQ(read("a.txt"), "one\r\n");
  EXPECT_EQ(read("b.txt"), "two\r\n");
}

TEST_F(RunCommands, AllFilesDoesNothingWhenCheckRefuses) {
  write("a.txt", "foo\r\n");
  write("win.ini", "foo\r\n");
  list("*.*");
  // win.ini under "*.*" raises the system question first; No ends Check, and the run logs nothing
  // but that question, not even disabling the controls.
  view().answers = {false};

  run::runAllFiles(host(), buffer);

  EXPECT_EQ(read("a.txt"), "foo\r\n");
  EXPECT_EQ(read("win.ini"), "foo\r\n");
  EXPECT_EQ(view().log, (Log{"question"}));
}

TEST_F(RunCommands, AllFilesRefreshErrorPropagatesAfterACleanRun) {
  write("a.txt", "foo\r\n");
  list();
  // The failure comes only in the re-reading after every file is done, so a.txt is already changed
  // when the IoError arrives.
  refreshFails = true;

  EXPECT_THROW(run::runAllFiles(host(), buffer), platform::IoError);
  EXPECT_EQ(read("a.txt"), "bar\r\n");
  EXPECT_EQ(view().enabled[ControlId::But_All], true);
  EXPECT_FALSE(host().busy());
  EXPECT_THAT(host().names(), ElementsAre("a.txt"));  // the list keeps its names
}

TEST_F(RunCommands, AllFilesJobErrorWinsOverARefreshError) {
  write("a.txt", "foo\r\n");
  makeReadOnly("a.txt");
  list();
  refreshFails = true;

  try {
    run::runAllFiles(host(), buffer);
    FAIL() << "no error";
  } catch (const engine::FileCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path("a.txt"));
  }
  EXPECT_EQ(view().enabled[ControlId::But_All], true);
  EXPECT_FALSE(host().busy());
  // The refresh is still attempted after the job error, but the job's FileCreateError is the error
  // that reaches the caller.
  EXPECT_EQ(refreshes, 1);
}

TEST_F(RunCommands, AllFilesMissingFileEndsTheRunWithCannotOpen) {
  write("a.txt", "foo\r\n");
  write("b.txt", "foo\r\n");
  list();
  // The file goes after the listing, so opening it fails; b.txt stays unchanged because the run
  // ends at that first failure.
  fs::remove(path("a.txt"));  // gone after the list was read

  try {
    run::runAllFiles(host(), buffer);
    FAIL() << "no error";
  } catch (const engine::FileOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + path("a.txt"));
  }
  EXPECT_EQ(read("b.txt"), "foo\r\n");
  EXPECT_EQ(view().enabled[ControlId::But_All], true);
  EXPECT_EQ(refreshes, 1);
}

// --- Selected file ---------------------------------------------------------

TEST_F(RunCommands, SelectedFileRunsTheJobAndSelectsTheSamePositionAgain) {
  write("a.txt", "foo\r\n");
  write("b.txt", "foo\n");
  write("c.txt", "foo\r\n");
  list();
  view().pick(1);

  run::runSelectedFile(host(), buffer);

  EXPECT_EQ(read("a.txt"), "foo\r\n");
  EXPECT_EQ(read("b.txt"), "bar\r\n");
  EXPECT_EQ(read("c.txt"), "foo\r\n");
  // Input held while it works; the controls never disabled, no wait pointer.
  EXPECT_EQ(view().log, (Log{"hold input", "files", "select 1", "drop input"}));
  EXPECT_EQ(host().selectedIndex(), 1);
}

TEST_F(RunCommands, SelectedFileAsksForAFileBeforeAnyCheck) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    int selected;
    std::function<void(RunCommands&)> afterListing;
  };
  const Case cases[] = {
      {"empty listing, nothing selected", {}, -1, nullptr},
      {"nothing selected", {"win.ini"}, -1, nullptr},
      {"a folder selected: the file became one",
       {"sub", "win.ini"},
       0,
       [](RunCommands& t) {
         fs::remove(t.path("sub"));
         fs::create_directory(t.path("sub"));
       }},
      {"a listed file that is gone",
       {"gone.txt", "win.ini"},
       0,
       [](RunCommands& t) { fs::remove(t.path("gone.txt")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the folder between cases, so each case lists only its own files.
    for (const auto& entry : fs::directory_iterator(dir_.path())) fs::remove_all(entry.path());
    for (const std::string& name : c.files) write(name, "foo\r\n");
    list("*.*");
    if (c.afterListing) c.afterListing(*this);
    // With no find text, Check would show its own box; seeing only the pick-a-file box proves
    // Check was never reached.
    view().fields[ControlId::Edit_Find].clear();  // Check would refuse too, were it asked
    view().pick(c.selected);
    view().boxes.clear();

    run::runSelectedFile(host(), buffer);

    EXPECT_EQ(view().boxes,
              (std::vector<Box>{{Box::Information, "Parloven  ver 1.4", "Выберите файл для замены текста."}}));
    EXPECT_EQ(view().log, (Log{"information"}));
  }
  // win.ini is listed in every case that has files under "*.*", and it stays unchanged, with no
  // system question asked.
  EXPECT_EQ(read("win.ini"), "foo\r\n");
}

TEST_F(RunCommands, SelectedFileChecksAfterTheFileIsThere) {
  write("a.txt", "foo\r\n");
  write("win.ini", "foo\r\n");
  list("*.*");
  view().pick(0);
  // The file exists, so Check runs; under "*.*" win.ini raises the system question, and No leaves
  // the files and the selection as they were.
  view().answers = {false};

  run::runSelectedFile(host(), buffer);

  EXPECT_EQ(view().log, (Log{"question"}));
  EXPECT_EQ(read("a.txt"), "foo\r\n");
  EXPECT_EQ(host().selectedIndex(), 0);
}

TEST_F(RunCommands, SelectedFileJobErrorLeavesTheListAlone) {
  write("a.txt", "foo\r\n");
  write("b.txt", "foo\r\n");
  makeReadOnly("b.txt");
  list();
  view().pick(1);

  try {
    run::runSelectedFile(host(), buffer);
    FAIL() << "no error";
  } catch (const engine::FileCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path("b.txt"));
  }
  EXPECT_EQ(read("b.txt"), "foo\r\n");
  // A failing job on the selected file still drops the held input, but the list is neither re-read
  // nor re-selected.
  EXPECT_EQ(view().log, (Log{"hold input", "drop input"}));  // input thrown away, no re-reading
  EXPECT_EQ(host().selectedIndex(), 1);
}

TEST_F(RunCommands, AnErrorOfEitherRunReachesTheErrorDisplay) {
  write("a.txt", "foo\r\n");
  makeReadOnly("a.txt");
  list();
  for (const ControlId button : {ControlId::But_One, ControlId::But_All}) {
    SCOPED_TRACE(window::controlDesign(button).name);
    view().pick(0);
    view().boxes.clear();
    // The click goes through the presenter's button handling, which shows the error in a box with
    // a period added and leaves the window neither busy nor holding input.
    view().click(button);
    EXPECT_EQ(view().boxes,
              (std::vector<Box>{{Box::Error, "Parloven  ver 1.4", "Cannot create file " + path("a.txt") + "."}}));
    EXPECT_FALSE(host().busy());
    EXPECT_FALSE(view().inputHeld);
  }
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
    // Each case overwrites f.txt and lists again, so the single entry is always at index 0.
    write("f.txt", c.before);
    list();
    view().pick(0);
    view().checks[ControlId::CBox_Multiline] = c.multiline;
    view().checks[ControlId::CBox_Case] = c.caseSensitive;
    view().fields[ControlId::Edit_Find] = c.editFind;
    view().fields[ControlId::Edit_Replace] = c.editReplace;
    view().fields[ControlId::Memo_Find] = c.memoFind;
    view().fields[ControlId::Memo_Replace] = c.memoReplace;

    run::runSelectedFile(host(), buffer);

    EXPECT_EQ(read("f.txt"), c.after);
    EXPECT_TRUE(view().boxes.empty());
  }
}

}  // namespace
