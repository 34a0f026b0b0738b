// What the controls tell the presenter and what it shows through them: the
// folder list's double click and Enter, the drive selector, the prompts and
// the error display as Windows' message boxes, the wait pointer.

#include "WinuiTestSupport.h"

#include "platform/WideText.h"
#include "tests/support/Files.h"
#include "winui/Unit2.h"
#include "winui/WaitPointer.h"
#include "winui/WinText.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using window::ControlId;
using namespace winuitest;

class Wiring : public ::testing::Test, public WindowFixture {
protected:
  int rowOf(const std::string& text) {
    const auto& rows = w().presenter().folderRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].text == text) return static_cast<int>(i);
    return -1;
  }
  POINT middleOfRow(int row) {
    SendMessageW(c(ControlId::DLBox), LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);  // in sight
    RECT r;
    SendMessageW(c(ControlId::DLBox), LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  testsupport::TempFolder dir;
};

TEST_F(Wiring, ADoubleClickOrEnterOnAFolderRowOpensIt) {
  dir.createFile("Texts/a.txt");
  dir.createFile("Other/b.txt");
  w().presenter().setFolder(dir.path());
  const int row = rowOf("Texts");
  ASSERT_GE(row, 0);
  postDoubleClick(c(ControlId::DLBox), middleOfRow(row));
  pump();
  EXPECT_EQ(w().presenter().folder(), dir.at("Texts"));
  EXPECT_EQ(w().presenter().names(), std::vector<std::string>{"a.txt"});

  // Another row chosen with the keyboard, and Enter.
  w().presenter().setFolder(dir.path());
  SetFocus(c(ControlId::DLBox));
  SendMessageW(c(ControlId::DLBox), LB_SETCURSEL, static_cast<WPARAM>(rowOf("Other")), 0);
  postKey(c(ControlId::DLBox), VK_RETURN);
  pump();
  EXPECT_EQ(w().presenter().folder(), dir.at("Other"));
  // A double click below the rows opens nothing.
  RECT client;
  GetClientRect(c(ControlId::DLBox), &client);
  postDoubleClick(c(ControlId::DLBox), POINT{5, client.bottom - 2});
  pump();
  EXPECT_EQ(w().presenter().folder(), dir.at("Other"));
}

// Fails on Windows until window::normalFolder (window/FolderList.cpp) stops
// taking the path through std::filesystem::path's narrow strings, which
// mingw's library reads byte by byte and writes back as UTF-8: a folder
// named outside ASCII cannot be entered. Run it with
// --gtest_also_run_disabled_tests once that is mended.
TEST_F(Wiring, AFolderNamedInCyrillicOpensAndShowsItsName) {
  RecordedSeams seams;
  dir.createFile("Папка/a.txt");
  w().presenter().setFolder(dir.path());
  const int row = rowOf("Папка");
  ASSERT_GE(row, 0);
  wchar_t shown[64] = {};
  SendMessageW(c(ControlId::DLBox), LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(shown));
  EXPECT_STREQ(shown, L"Папка");
  postDoubleClick(c(ControlId::DLBox), middleOfRow(row));
  pump();
  EXPECT_EQ(w().presenter().folder(), dir.at("Папка"));
  EXPECT_EQ(w().presenter().names(), std::vector<std::string>{"a.txt"});
  EXPECT_TRUE(seams.boxes.empty());
}

TEST_F(Wiring, PromptsAreMessageBoxesOwnedByTheWindowAndTitledWithItsCaption) {
  RecordedSeams seams;
  dir.createFile("a.txt");
  w().presenter().setFolder(dir.path());
  // No find text: information, one OK.
  postClick(c(ControlId::But_All));
  pump();
  ASSERT_EQ(seams.boxes.size(), 1u);
  EXPECT_EQ(seams.boxes[0].owner, w().handle());
  EXPECT_EQ(seams.boxes[0].caption, L"Parloven  ver 1.4");
  EXPECT_EQ(seams.boxes[0].text, L"Не указан текст поиска.");
  EXPECT_EQ(seams.boxes[0].flags, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));

  // The mask "*.*": a question, Yes the default; No ends the run before it starts.
  w().presenter().setEditFindText("text");
  w().presenter().setEditReplaceText("TEXT");
  seams.answers.push_back(IDNO);
  postClick(c(ControlId::But_All));
  pump();
  ASSERT_EQ(seams.boxes.size(), 2u);
  EXPECT_EQ(seams.boxes[1].owner, w().handle());
  EXPECT_EQ(seams.boxes[1].text, L"Указан тип файлов *.*\r\nПродолжить замену текста?");
  EXPECT_EQ(seams.boxes[1].flags, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1));
  EXPECT_EQ(testsupport::readFile(dir.at("a.txt")), "text\r\n");
  seams.answers.push_back(IDYES);
  postClick(c(ControlId::But_All));
  pump();
  EXPECT_EQ(testsupport::readFile(dir.at("a.txt")), "TEXT\r\n");
}

TEST_F(Wiring, TheErrorDisplayIsATaskModalErrorBoxTitledWithTheProgramsTitle) {
  RecordedSeams seams;
  const std::string file = dir.createFile("a.txt", "text\r\n");
  testsupport::makeReadOnly(file);
  w().presenter().setFolder(dir.path());
  w().presenter().setMaskText("*.txt");
  w().presenter().setEditFindText("text");
  w().presenter().setSelectedIndex(0);
  postClick(c(ControlId::But_One));
  pump();
  ASSERT_EQ(seams.boxes.size(), 1u);
  EXPECT_EQ(seams.boxes[0].owner, nullptr);
  EXPECT_EQ(seams.boxes[0].caption, L"Parloven  ver 1.4");
  EXPECT_EQ(seams.boxes[0].flags, static_cast<UINT>(MB_OK | MB_ICONERROR | MB_TASKMODAL));
  EXPECT_EQ(seams.boxes[0].text.back(), L'.');  // the period rule
  // The window goes on: the button works again.
  EXPECT_TRUE(IsWindowEnabled(c(ControlId::But_One)));
}

TEST_F(Wiring, TheWaitPointerShowsOverEveryControlWhileOn) {
  HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  w().setWaitPointer(true);
  for (ControlId id : {ControlId::Edit_Find, ControlId::FLBox, ControlId::But_Help}) {
    SetCursor(nullptr);
    SendMessageW(c(id), WM_SETCURSOR, reinterpret_cast<WPARAM>(c(id)), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), wait) << window::controlDesign(id).name;
  }
  w().setWaitPointer(false);
  SendMessageW(c(ControlId::Edit_Find), WM_SETCURSOR, reinterpret_cast<WPARAM>(c(ControlId::Edit_Find)),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_NE(GetCursor(), wait);
}

TEST_F(Wiring, TickingMultiLineByAClickShowsTheMemosWithTheTexts) {
  w().presenter().setEditFindText("abc");
  postClick(c(ControlId::CBox_Multiline));
  pump();
  EXPECT_TRUE(w().presenter().multilineChecked());
  EXPECT_TRUE(IsWindowVisible(c(ControlId::Memo_Find)));
  EXPECT_FALSE(IsWindowVisible(c(ControlId::Edit_Find)));
  EXPECT_EQ(w().presenter().memoFindText(), "abc");
}

// The program makes its help window only when "Помощь" is first pressed;
// later presses show that same window.
TEST_F(Wiring, HelpMakesTheHelpWindowAtTheFirstPressOnly) {
  int made = 0;
  std::unique_ptr<TForm2> help;
  w().setHelpWindowMaker([&] {
    ++made;
    help = std::make_unique<TForm2>("Parloven  ver 1.4");
    return help.get();
  });
  pump();
  EXPECT_EQ(made, 0);
  postClick(c(ControlId::But_Help));
  pump();
  ASSERT_EQ(made, 1);
  EXPECT_TRUE(IsWindowVisible(help->handle()));
  ShowWindow(help->handle(), SW_HIDE);
  postClick(c(ControlId::But_Help));
  pump();
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(IsWindowVisible(help->handle()));
}

// A maker that failed is asked again at the next press; its error is shown.
TEST_F(Wiring, HelpAsksAFailedMakerAgain) {
  RecordedSeams seams;
  int asked = 0;
  TForm2 help("Parloven  ver 1.4");
  w().setHelpWindowMaker([&]() -> TForm2* {
    if (++asked == 1) throw std::runtime_error("The help window could not be created");
    return &help;
  });
  postClick(c(ControlId::But_Help));
  pump();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(seams.boxes.size(), 1u);
  EXPECT_FALSE(IsWindowVisible(help.handle()));
  postClick(c(ControlId::But_Help));
  pump();
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(IsWindowVisible(help.handle()));
}

}  // namespace
