// Input made while a run works, posted to the thread's queue as the system
// posts real input (not calls of the handlers): it is thrown away when the
// run ends, paints still happen meanwhile, and one click starts one run.

#include "WinuiTestSupport.h"

#include "tests/support/Files.h"
#include "tests/support/NumberedFiles.h"
#include "winui/Unit2.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using testsupport::createNumberedFiles;
using testsupport::filesHolding;
using testsupport::readFile;
using window::ControlId;
using namespace winuitest;

// Watches the runs from outside, as Windows shows them: a run starts when
// "Все файлы" is disabled and ends when it is enabled again; paints of the
// file list while it is disabled are the run's repaints.
class RunWatch {
public:
  explicit RunWatch(TForm1& form) : form_(form) {
    SetWindowSubclass(form.control(ControlId::But_All), watchButton, 1, reinterpret_cast<DWORD_PTR>(this));
    SetWindowSubclass(form.control(ControlId::FLBox), watchList, 1, reinterpret_cast<DWORD_PTR>(this));
  }
  ~RunWatch() {
    RemoveWindowSubclass(form_.control(ControlId::But_All), watchButton, 1);
    RemoveWindowSubclass(form_.control(ControlId::FLBox), watchList, 1);
  }

  std::function<void()> atRunStart;    // once, as the first run starts
  std::function<void()> atRunRepaint;  // once, at the first repaint during a run
  int runs = 0;
  std::vector<int> selectionAtRepaints;

private:
  static LRESULT CALLBACK watchButton(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR self) {
    auto* watch = reinterpret_cast<RunWatch*>(self);
    if (message == WM_ENABLE && !wParam) {
      ++watch->runs;
      if (watch->atRunStart) std::exchange(watch->atRunStart, nullptr)();
    }
    return DefSubclassProc(window, message, wParam, lParam);
  }
  static LRESULT CALLBACK watchList(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR self) {
    auto* watch = reinterpret_cast<RunWatch*>(self);
    if (message == WM_PAINT && !IsWindowEnabled(watch->form_.control(ControlId::But_All))) {
      watch->selectionAtRepaints.push_back(watch->form_.presenter().selectedIndex());
      if (watch->atRunRepaint) std::exchange(watch->atRunRepaint, nullptr)();
    }
    return DefSubclassProc(window, message, wParam, lParam);
  }

  TForm1& form_;
};

class RunInput : public ::testing::Test, public WindowFixture {
protected:
  void SetUp() override {
    paths = createNumberedFiles(dir, kFiles, "foo\r\n");
    w().presenter().setFolder(dir.path());
    w().presenter().setMaskText("*.txt");  // no question before the run
    w().presenter().setEditFindText("foo");
    w().presenter().setEditReplaceText("foofoo");
    w().setHelpWindow(&help);
    help.showHelp();
    SetForegroundWindow(w().handle());
    pump();
  }

  static constexpr int kFiles = 150;
  testsupport::TempFolder dir;
  std::vector<std::string> paths;
  TForm2 help{"Parloven  ver 1.4"};
};

TEST_F(RunInput, ClicksKeysAndWheelTurnsMadeDuringARunAreThrownAway) {
  RecordedSeams seams;
  RunWatch watch(w());
  watch.atRunStart = [&] {
    for (int i = 0; i < 3; ++i) postClick(c(ControlId::But_All));
    PostMessageW(c(ControlId::FLBox), WM_MOUSEWHEEL, MAKEWPARAM(0, 5 * WHEEL_DELTA), 0);
    postKey(w().handle(), VK_ESCAPE);  // would close the main window
    postKey(help.memo(), VK_ESCAPE);   // would hide the help window
  };
  watch.atRunRepaint = [&] {
    postClick(c(ControlId::But_All));
    postKey(c(ControlId::But_All), VK_SPACE);
  };

  postClick(c(ControlId::But_All));
  postClick(c(ControlId::But_All));  // a second click, still waiting when the run begins
  pump();

  EXPECT_EQ(watch.runs, 1);
  EXPECT_EQ(filesHolding(paths, "foofoo\r\n"), kFiles);  // every file replaced exactly once
  EXPECT_TRUE(seams.boxes.empty());
  EXPECT_TRUE(IsWindowVisible(w().handle()));
  EXPECT_TRUE(IsWindowVisible(help.handle()));
  EXPECT_TRUE(IsWindowEnabled(c(ControlId::But_All)));
  EXPECT_EQ(w().presenter().selectedIndex(), -1);
  // The run repainted as it went, the selection walking down the list.
  ASSERT_FALSE(watch.selectionAtRepaints.empty());
  EXPECT_GT(watch.selectionAtRepaints.back(), 0);

  // Input made after the run counts again: one more click, one more run.
  postClick(c(ControlId::But_All));
  pump();
  EXPECT_EQ(watch.runs, 2);
  EXPECT_EQ(filesHolding(paths, "foofoofoofoo\r\n"), kFiles);
}

TEST_F(RunInput, KeysThatStartARunAndFollowItStartOneRun) {
  RecordedSeams seams;
  RunWatch watch(w());
  watch.atRunStart = [&] {
    for (int i = 0; i < 4; ++i) postKey(c(ControlId::But_All), VK_SPACE);
    postKey(c(ControlId::But_All), VK_RETURN);
  };
  SetFocus(c(ControlId::But_All));
  postKey(c(ControlId::But_All), VK_SPACE);
  pump();
  EXPECT_EQ(watch.runs, 1);
  EXPECT_EQ(filesHolding(paths, "foofoo\r\n"), kFiles);
  EXPECT_TRUE(IsWindowVisible(w().handle()));
}

TEST_F(RunInput, ClicksWaitingWhileTheSelectedFileRunWorksStartNoOtherRun) {
  RecordedSeams seams;
  w().presenter().setSelectedIndex(0);
  postClick(c(ControlId::But_One));
  postClick(c(ControlId::But_One));  // still waiting when the run begins
  postClick(c(ControlId::But_One));
  pump();
  EXPECT_EQ(readFile(paths[0]), "foofoo\r\n");  // replaced once, not three times
  EXPECT_EQ(filesHolding(paths, "foo\r\n"), kFiles - 1);
  EXPECT_EQ(w().presenter().selectedIndex(), 0);
  EXPECT_TRUE(seams.boxes.empty());

  postClick(c(ControlId::But_One));
  pump();
  EXPECT_EQ(readFile(paths[0]), "foofoofoofoo\r\n");
}

}  // namespace
