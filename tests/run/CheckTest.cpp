/*
 * Tests run::Check against the window's real presenter over a recording view. Each case lists a
 * temporary folder holding the case's file names, fills the find fields, mask and multi-line
 * check, and scripts the Yes/No answers. It then compares the returned result and the exact
 * sequence of prompt boxes. The cases fix the order: an empty folder is reported before a missing
 * find text, then one question is asked for each system-named file in list order, then one for a
 * mask of exactly "*.*", and the first No ends the checking.
 */
#include "run/RunCommands.h"

#include "tests/support/TempFolder.h"
#include "tests/window/RecordingView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using run::Answer;
using window::ControlId;
using windowtest::RecordingView;
using windowtest::WindowFixture;
using Box = RecordingView::Box;

// The prompts as the user reads them, titled with the program's title.
Box info(const char* text) { return {Box::Information, "Parloven  ver 1.4", text}; }
// Both kinds of prompt carry the same title, so a box that differs only in kind or in title still
// fails the comparison.
Box question(const char* text) { return {Box::Question, "Parloven  ver 1.4", text}; }

// The prompt texts are compared byte for byte, so any change to the wording, including the "\r\n"
// inside the questions, must be made here too.
const Box kEmpty = info("Папка не содержит файлов.");
const Box kNoFind = info("Не указан текст поиска.");
const Box kSystem = question("Вы находитесь в системной папке.\r\nПродолжить замену текста?");
const Box kMask = question("Указан тип файлов *.*\r\nПродолжить замену текста?");

// The answers are consumed in order, one per question. The expected prompts list every box shown,
// information boxes included, and expected is what Check returns.
struct CheckCase {
  const char* what;
  std::vector<std::string> names;
  std::string editFind, memoFind, mask;
  bool multiline;
  std::vector<Answer> answers;
  std::vector<Box> expectedPrompts;
  bool expected;
};

// A find text counts from either field whatever the multi-line mode, and blanks or a lone line
// break count too. A system name counts only when the whole name matches, in any letter case.
TEST(Check, AsksInOrderAndStopsAtTheFirstRefusal) {
  const std::vector<CheckCase> cases = {
      {"empty listing hides the missing find text", {}, "", "", "*.*", false, {}, {kEmpty}, false},
      {"empty listing, find text given", {}, "x", "", "*.txt", false, {}, {kEmpty}, false},
      {"no find text in either field", {"a.txt"}, "", "", "*.*", true, {}, {kNoFind}, false},
      {"find text only in the hidden memo", {"a.txt"}, "", "x\r\n", "*.txt", false, {}, {}, true},
      {"find text only in the hidden edit", {"a.txt"}, "x", "", "*.txt", true, {}, {}, true},
      {"blanks are a find text", {"a.txt"}, " ", "", "*.txt", false, {}, {}, true},
      {"a line break alone is a find text", {"a.txt"}, "", "\r\n", "*.txt", true, {}, {}, true},
      {"two system names and *.*, all Yes",
       {"a.txt", "desk.cpl", "win.ini"},
       "x",
       "",
       "*.*",
       false,
       {Answer::Yes, Answer::Yes, Answer::Yes},
       {kSystem, kSystem, kMask},
       true},
      {"three system names, first No stops at once",
       {"boot.ini", "desk.cpl", "win.ini"},
       "x",
       "",
       "*.*",
       false,
       {Answer::No},
       {kSystem},
       false},
      {"second system question No skips the mask question",
       {"boot.ini", "desk.cpl"},
       "x",
       "",
       "*.*",
       false,
       {Answer::Yes, Answer::No},
       {kSystem, kSystem},
       false},
      {"upper-case WIN.INI counts", {"WIN.INI"}, "x", "", "*.txt", false, {Answer::Yes}, {kSystem}, true},
      {"Boot.Ini counts", {"Boot.Ini"}, "x", "", "*.txt", false, {Answer::No}, {kSystem}, false},
      {"a name that only contains a system name does not count",
       {"win.ini.bak", "mywin.ini", "desk.cpl~"},
       "x",
       "",
       "*.txt",
       false,
       {},
       {},
       true},
      {"mask *.* answered No", {"a.txt"}, "x", "", "*.*", false, {Answer::No}, {kMask}, false},
      {"mask *.* answered Yes", {"a.txt"}, "x", "", "*.*", false, {Answer::Yes}, {kMask}, true},
      {"mask *.txt", {"a.txt"}, "x", "", "*.txt", false, {}, {}, true},
      {"mask *.*x", {"a.txt"}, "x", "", "*.*x", false, {}, {}, true},
      {"mask *.*;", {"a.txt"}, "x", "", "*.*;", false, {}, {}, true},
      {"mask with a leading blank", {"a.txt"}, "x", "", " *.*", false, {}, {}, true},
      {"mask *", {"a.txt"}, "x", "", "*", false, {}, {}, true},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder listed with every name; then the fields hold the case's
    // texts, the mask field too (as when the last re-reading failed).
    testsupport::TempFolder dir;
    for (const std::string& name : c.names) dir.createFile(name);
    WindowFixture w;
    w.presenter.setFolder(dir.path());
    // Makes sure the listing read every name, so a prompt that fails to appear cannot be caused by
    // an empty list.
    ASSERT_EQ(w.presenter.fileCount(), static_cast<int>(c.names.size()));
    w.view.fields[ControlId::Edit_Find] = c.editFind;
    w.view.fields[ControlId::Memo_Find] = c.memoFind;
    w.view.fields[ControlId::Edit_Mask] = c.mask;
    w.view.checks[ControlId::CBox_Multiline] = c.multiline;
    // The view takes its answers as booleans, true for Yes.
    for (const Answer a : c.answers) w.view.answers.push_back(a == Answer::Yes);
    // Clears what setFolder logged, so the check below sees only the events Check itself causes.
    w.view.log.clear();

    // The case asks for the mask question only when the mask is exactly "*.*": "*.*x", "*.*;", "
    // *.*" and "*" each pass without a question.
    EXPECT_EQ(run::Check(w.presenter), c.expected);
    EXPECT_EQ(w.view.boxes, c.expectedPrompts);
    EXPECT_TRUE(w.view.answers.empty()) << "scripted answers left unasked";
    // Check only asks: no selection, no re-reading, no controls touched.
    for (const std::string& event : w.view.log)
      EXPECT_TRUE(event == "information" || event == "question") << event;
  }
}

}  // namespace
