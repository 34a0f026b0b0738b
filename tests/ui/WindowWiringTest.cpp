// The window with its neighbours: the settings loaded at creation and saved
// at closing, the run buttons, the help button.

#include "UiTestSupport.h"
#include "tests/support/Files.h"
#include "tests/support/PermissionBitsApply.h"
#include "tests/support/TempFolder.h"

#include "ui/FileListBox.h"
#include "ui/LimitedLineEdit.h"
#include "ui/Memo.h"
#include "ui/Unit2.h"

#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testsupport::PermissionBitsApply;
using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;
using uitest::RecordingBoxes;

// Writes a hand-made settings file holding every Option key and both list sections, then checks
// that merely constructing the window puts each stored value into its control or into the
// presenter.
TEST(WindowSettings, StoredValuesComeBackInTheirControls) {
  uitest::ensureApplication();
  TempFolder dir, folder;
  folder.createFile("a.txt");
  folder.createFile("b.md");
  const std::string ini = dir.at("Parloven.ini");
  // The keys are separated by CRLF. RepSinText shows that the blanks outside the quotes are
  // dropped, the quotes removed and the inner spaces kept. The FinMulText section says Count=3 but
  // has no Item1, so only the two items present are expected back.
  writeFile(ini, "[Option]\r\nDir=" + folder.path() +
                     "\r\nMask=*.txt\r\nCase=1\r\nMulti=1\r\n"
                     "FinSinText=\xEF\xF0\xE8\xE2\xE5\xF2\r\nRepSinText= ' abc ' \r\nPosSize=[10,20,710,520]\r\n"
                     "[FinMulText]\r\nCount=3\r\nItem0=one\r\nItem2=three\r\n"
                     "[RepMulText]\r\nCount=0\r\n");
  TForm1 form(ini);
  EXPECT_EQ(form.presenter().folder(), folder.path());
  EXPECT_EQ(form.Edit_Mask->text(), QStringLiteral("*.txt"));
  // Of the two created files, only a.txt passes the stored *.txt mask.
  EXPECT_THAT(form.presenter().names(), ElementsAre("a.txt"));
  // The label counts the names left after masking: one here, not the two files in the folder.
  EXPECT_EQ(form.Lab_Count->text(), QStringLiteral("Всего 1 файла(ов)"));  // counted after the mask
  EXPECT_TRUE(form.CBox_Case->isChecked());
  EXPECT_TRUE(form.CBox_Multiline->isChecked());
  // Multi=1 shows the find memo in place of the one-line find field.
  EXPECT_TRUE(form.Memo_Find->isVisibleTo(&form));
  EXPECT_FALSE(form.Edit_Find->isVisibleTo(&form));
  // FinSinText was written as raw bytes, and the field must show them as this text.
  EXPECT_EQ(form.Edit_Find->text(), QStringLiteral("привет"));
  EXPECT_EQ(form.Edit_Replace->text(), QStringLiteral(" abc "));
  // The missing Item1 is skipped. Each listed item comes back as one line ended by CRLF.
  EXPECT_EQ(form.presenter().memoFindText(), "one\r\nthree\r\n");
  EXPECT_EQ(form.presenter().memoReplaceText(), "");
  EXPECT_EQ(form.presenter().bounds(), (settings::Rect{10, 20, 710, 520}));
  EXPECT_TRUE(form.presenter().hasTextBuffer());
}

// Each case loads its own hand-edited file into a fresh window and checks the mask, the case box,
// the one-line find text and the find memo. No message box may appear for any case.
TEST(WindowSettings, HandEditedFilesLoadAsTheProfileRulesReadThem) {
  uitest::ensureApplication();
  RecordingBoxes boxes;
  struct Case {
    const char* what;
    std::string contents;
    QString mask;
    bool caseOn;
    QString find;
    std::string memoFind;
  };
  // Case one: the repeated [Option] is ignored, so Case stays off and FinSinText stays empty.
  // FinMulText gives only Item0, because Item1 sits in the second copy. Case two: "[Other" starts
  // no section, so Mask and Case stay in Option. Case three: the odd blanks are trimmed around
  // names, values and the brackets.
  const Case cases[] = {
      {"only the first copy of a section is read",
       "[Option]\r\nMask=*.a\r\n[Other]\r\nx=1\r\n[Option]\r\nCase=1\r\nFinSinText=late\r\n"
       "[FinMulText]\r\nCount=2\r\nItem0=new\r\n[FinMulText]\r\nItem1=stale\r\n",
       QStringLiteral("*.a"), false, QString(), "new\r\n"},
      {"a '[' line without ']' belongs to the section above", "[Option]\r\n[Other\r\nMask=*.b\r\nCase=1\r\n",
       QStringLiteral("*.b"), true, QString(), ""},
      {"vertical tab, form feed and 0x1A are blanks",
       "\v[\x1AOption\f]\r\n\x1A Mask\v=\f*.c\x1A\r\nCase=\v1\x1A\r\nFinSinText=\x1A abc \f\r\n",
       QStringLiteral("*.c"), true, QStringLiteral("abc"), ""},
  };
  // A new folder for each case, so no file or window state carries over between cases.
  for (const Case& c : cases) {
    TempFolder dir;
    const std::string ini = dir.at("Parloven.ini");
    writeFile(ini, c.contents);
    TForm1 form(ini);
    EXPECT_EQ(form.Edit_Mask->text(), c.mask) << c.what;
    EXPECT_EQ(form.CBox_Case->isChecked(), c.caseOn) << c.what;
    EXPECT_EQ(form.Edit_Find->text(), c.find) << c.what;
    EXPECT_EQ(form.presenter().memoFindText(), c.memoFind) << c.what;
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

// The loaded values go into the controls in order: the mode switch runs on
// the still empty one-line fields, and only then do the texts arrive.
TEST(WindowSettings, TheModeSwitchAtLoadingCopiesTheOneLineFieldsBeforeTheirTexts) {
  // The stored order matters here: Multi=1 is applied first, while the one-line fields are still
  // empty.
  uitest::ensureApplication();
  TempFolder dir;
  const std::string ini = dir.at("Parloven.ini");
  writeFile(ini,
            "[Option]\r\nMulti=1\r\nFinSinText=one\r\nRepSinText=two\r\n"
            "[RepMulText]\r\nCount=1\r\nItem0=listed\r\n");
  TForm1 form(ini);
  EXPECT_TRUE(form.CBox_Multiline->isChecked());
  EXPECT_TRUE(form.Memo_Find->isVisibleTo(&form));
  EXPECT_FALSE(form.Edit_Find->isVisibleTo(&form));
  // The mode switch copied the empty one-line find field into the memo. With no FinMulText
  // section, nothing overwrites that empty copy.
  EXPECT_EQ(form.presenter().memoFindText(), "");  // no list section: what the switch copied
  // A RepMulText section does exist, so its item replaces what the switch had copied into the
  // replace memo.
  EXPECT_EQ(form.presenter().memoReplaceText(), "listed\r\n");
  // The one-line texts arrive after the switch, so they land only in their own fields.
  EXPECT_EQ(form.presenter().editFindText(), "one");
  EXPECT_EQ(form.presenter().editReplaceText(), "two");
}

// PosSize holds left, top, right, bottom, and either bracket style is read.
TEST(WindowSettings, StoredBoundsPlaceTheWindowWithItsMinimumSize) {
  uitest::ensureApplication();
  struct Case {
    const char* posSize;
    settings::Rect bounds;
  };
  // Case two gives a 20 x 20 window that is raised to 600 x 280, so right is 10+600=610 and bottom
  // is 20+280=300. With two numbers only the left is kept. With one number nothing is kept, and
  // the defaults 200, 200, 800, 600 fill the rest.
  const Case cases[] = {
      {"(10, 20, 630, 340}", {10, 20, 630, 340}},
      {"(10, 20, 30, 40)", {10, 20, 610, 300}},  // raised to 600 x 280
      {"[5,6]", {5, 200, 800, 600}},
      {"[7]", {200, 200, 800, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.posSize);
    TempFolder dir;
    const std::string ini = dir.at("Parloven.ini");
    writeFile(ini, std::string("[Option]\r\nPosSize=") + c.posSize + "\r\n");
    TForm1 form(ini);
    EXPECT_EQ(form.presenter().bounds(), c.bounds);
    // The window itself is moved to the stored left and top, not only the presenter's copy.
    EXPECT_EQ(form.pos(), QPoint(c.bounds.left, c.bounds.top));
  }
}

TEST(WindowSettings, AStoredFolderThatCannotBeEnteredCountsAsMissing) {
  uitest::ensureApplication();
  TempFolder dir, locked;
  locked.createFile("a.c");
  const std::string ini = dir.at("Parloven.ini");
  writeFile(ini, "[Option]\r\nDir=" + locked.path() + "\r\nMask=*.c\r\nCase=1\r\nPosSize=[30,40,830,640]\r\n");
  // Mode 0 removes every permission bit, so opening the folder should fail.
  ASSERT_EQ(::chmod(locked.path().c_str(), 0), 0);
  std::string startFolder;
  {
    PermissionBitsApply permissions;
    // When the permission bits do not stop opendir, the test stops here, because it could show
    // nothing.
    DIR* open = ::opendir(locked.path().c_str());
    if (open) ::closedir(open);
    ASSERT_EQ(open, nullptr) << "the folder can be entered: the test shows nothing";
    // This test installs no recording boxes, so the default handler set up by ensureApplication
    // turns any box into a failure.
    TForm1 form(ini);  // any error box fails the test
    startFolder = form.presenter().folder();
    // The unreadable Dir is skipped, while the other stored keys below are still applied.
    EXPECT_NE(startFolder, locked.path());
    EXPECT_EQ(form.Edit_Mask->text(), QStringLiteral("*.c"));  // the rest still applies
    EXPECT_TRUE(form.CBox_Case->isChecked());
    EXPECT_EQ(form.presenter().bounds(), (settings::Rect{30, 40, 830, 640}));
    EXPECT_TRUE(form.presenter().hasTextBuffer());
  }
  ::chmod(locked.path().c_str(), 0755);
  TForm1 unlocked(ini);
  EXPECT_EQ(unlocked.presenter().folder(), locked.path());
  EXPECT_THAT(unlocked.presenter().names(), ElementsAre("a.c"));
  // A settings file that does not exist gives the plain start-up folder. Comparing against it
  // shows the locked case fell back to exactly that folder.
  TForm1 startUp((dir.at("none.ini")));
  EXPECT_EQ(startFolder, startUp.presenter().folder());  // the start-up folder stayed
}

TEST(WindowSettings, AMaximizedWindowKeepsTheStoredBoundsAtClosing) {
  uitest::ensureApplication();
  TempFolder dir;
  const std::string ini = dir.at("Parloven.ini");
  writeFile(ini, "[Option]\r\nPosSize=[1,2,603,404]\r\n");
  {
    TForm1 form(ini);
    form.show();
    // The bounds change after loading, then the window is maximized before closing.
    form.presenter().setBounds({30, 40, 830, 640});  // moved since the last save, then maximized
    form.showMaximized();
    ASSERT_TRUE(form.isMaximized());
    form.Edit_Find->setText(QStringLiteral("saved"));
    form.close();
  }
  const std::string saved = readFile(ini);
  // The saved PosSize is still the loaded [1,2,603,404], not the bounds set while the window was
  // open.
  EXPECT_THAT(saved, HasSubstr("PosSize=[1,2,603,404]\r\n"));
  EXPECT_THAT(saved, HasSubstr("FinSinText=saved\r\n"));  // the rest was saved
}

TEST(WindowSettings, ClosingSavesWhatTheNextStartLoads) {
  uitest::ensureApplication();
  RecordingBoxes boxes;
  TempFolder dir, folder;
  folder.createFile("x.txt");
  const std::string ini = dir.at("Parloven.ini");
  {
    TForm1 form(ini);
    form.show();
    form.presenter().setFolder(folder.path());
    // Two masks joined by ';' are stored as one string.
    form.presenter().setMaskText("*.txt;*.log");
    form.Edit_Find->setText(QStringLiteral("найти"));
    // Turning multi-line on copies the one-line find text into the find memo. That copy is what
    // comes back in the memo after reloading.
    form.CBox_Multiline->setChecked(true);
    form.Memo_Replace->setText(QStringLiteral("a\r\nb"));
    form.presenter().setBounds({30, 40, 830, 640});
    form.close();
  }
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_THAT(readFile(ini), HasSubstr("Mask=*.txt;*.log\r\n"));
  TForm1 again(ini);
  EXPECT_EQ(again.presenter().folder(), folder.path());
  EXPECT_EQ(again.Edit_Mask->text(), QStringLiteral("*.txt;*.log"));
  EXPECT_TRUE(again.CBox_Multiline->isChecked());
  EXPECT_EQ(again.Edit_Find->text(), QStringLiteral("найти"));
  // Compared as stored bytes: the copied find text was saved as one memo line ended by CRLF.
  EXPECT_EQ(again.presenter().memoFindText(),
            "\xED\xE0\xE9\xF2\xE8\r\n");  // copied at the mode switch, saved as a line
  // Each memo line is saved as an item and reloaded with CRLF, so "a\r\nb" gains a trailing CRLF.
  EXPECT_EQ(again.presenter().memoReplaceText(), "a\r\nb\r\n");
  EXPECT_EQ(again.presenter().bounds(), (settings::Rect{30, 40, 830, 640}));
}

TEST(WindowSettings, AnUnwritableSettingsFileIsReportedOnceAndTheWindowStillCloses) {
  uitest::ensureApplication();
  RecordingBoxes boxes;
  TempFolder dir;
  const std::string blocker = dir.createFile("not-a-folder");
  // The settings path runs through a plain file, so writing the settings cannot succeed.
  const std::string ini = blocker + "/Parloven.ini";  // its folder is a file
  TForm1 form(ini);
  form.show();
  // Escape in the find field closes the window, which triggers the save.
  QTest::keyClick(form.Edit_Find, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  // The failed save gives exactly one error box, and the window still closes.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].kind, RecordingBoxes::Box::Error);
  EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Parloven  ver 1.4"));
  EXPECT_EQ(boxes.boxes[0].text, QString::fromStdString("Unable to write to " + ini + "."));
}

TEST(WindowSettings, NoCloseWhileAnAllFilesRunWorks) {
  uitest::WindowFixture fixture;
  TForm1& form = *fixture.window;
  form.show();
  // While busy, close is refused. Once busy is cleared, the same call closes the window.
  form.presenter().setBusy(true);
  form.close();
  EXPECT_TRUE(form.isVisible());
  form.presenter().setBusy(false);
  form.close();
  EXPECT_FALSE(form.isVisible());
}

class WindowRun : public ::testing::Test, public uitest::WindowFixture {
protected:
  TempFolder dir;
  RecordingBoxes boxes;
};

// With an empty folder nothing can be selected, so the run asks for a file instead of starting.
TEST_F(WindowRun, SelectedWithNothingSelectedAsksForAFileFirst) {
  w().presenter().setFolder(dir.path());  // empty folder
  w().show();
  QTest::mouseClick(w().But_One, Qt::LeftButton);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].kind, RecordingBoxes::Box::Information);
  EXPECT_EQ(boxes.boxes[0].title, w().windowTitle());
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Выберите файл для замены текста."));
}

TEST_F(WindowRun, AllFilesRewritesMatchingFilesWithTheMultiLineTexts) {
  // a.txt uses LF line ends. The CRLF in the memo's find text still matches across "a\nb", and the
  // rewritten file comes out as "xZc\r\n".
  const std::string a = dir.createFile("a.txt", "xa\nbc\n");
  const std::string b = dir.createFile("b.txt", "nothing here\n");
  w().presenter().setFolder(dir.path());
  w().presenter().setMaskText("*.txt");
  w().show();
  w().CBox_Multiline->setChecked(true);
  w().Memo_Find->setText(QStringLiteral("a\r\nb"));
  w().Memo_Replace->setText(QStringLiteral("Z"));
  // A file without a match must not be rewritten at all, so its modification time is kept for
  // comparison.
  const auto untouchedTime = std::filesystem::last_write_time(b);
  QTest::mouseClick(w().But_All, Qt::LeftButton);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(readFile(a), "xZc\r\n");
  EXPECT_EQ(readFile(b), "nothing here\n");
  EXPECT_EQ(std::filesystem::last_write_time(b), untouchedTime);
  // The list is read again after the run, which clears the selection.
  EXPECT_EQ(w().presenter().selectedIndex(), -1);
  EXPECT_TRUE(w().GBox_Path->isEnabled());
  EXPECT_TRUE(w().But_All->isEnabled());
}

TEST_F(WindowRun, AJobErrorEndsTheRunAndIsShownAfterTheWindowIsUsableAgain) {
  const std::string a = dir.createFile("a.txt", "old\r\n");
  const std::string b = dir.createFile("b.txt", "old\r\n");
  const std::string c = dir.createFile("c.txt", "old\r\n");
  // With a, b and c in that order, the run replaces a, fails on b and never reaches c.
  testsupport::makeReadOnly(b);
  w().presenter().setFolder(dir.path());
  w().show();
  w().Edit_Find->setText(QStringLiteral("old"));
  w().Edit_Replace->setText(QStringLiteral("new"));
  QTest::mouseClick(w().But_All, Qt::LeftButton);
  // The "*.*" question, then the error.
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].kind, RecordingBoxes::Box::Question);
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Указан тип файлов *.*\r\nПродолжить замену текста?"));
  EXPECT_EQ(boxes.boxes[1].kind, RecordingBoxes::Box::Error);
  EXPECT_EQ(boxes.boxes[1].text, QString::fromStdString("Cannot create file " + b + "."));
  EXPECT_EQ(readFile(a), "new\r\n");
  EXPECT_EQ(readFile(b), "old\r\n");
  EXPECT_EQ(readFile(c), "old\r\n");
  // After the error box, every control that the run disabled is enabled again.
  for (QWidget* control : {static_cast<QWidget*>(w().GBox_Path), static_cast<QWidget*>(w().GBox_Text),
                           static_cast<QWidget*>(w().But_All), static_cast<QWidget*>(w().But_One),
                           static_cast<QWidget*>(w().But_Help)})
    EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_EQ(w().presenter().selectedIndex(), -1);  // the list was read again
}

// The pointer's shape each time the file list is painted while "Все файлы"
// is disabled, that is while the run works.
class PointerAtRunPaints : public QObject {
public:
  // The filter watches only the list's viewport, where the list paints.
  explicit PointerAtRunPaints(TForm1& form) : form_(form) { form.FLBox->viewport()->installEventFilter(this); }
  std::vector<int> shapes;  // -1: no pointer set by the program

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !form_.But_All->isEnabled()) {
      const QCursor* cursor = QGuiApplication::overrideCursor();
      // Records the application-wide override cursor, or -1 when none is set.
      shapes.push_back(cursor ? cursor->shape() : -1);
    }
    return false;
  }

private:
  TForm1& form_;
};

TEST_F(WindowRun, TheWaitPointerShowsWhileAnAllFilesRunWorksAndNotAfter) {
  // Thirty matching files keep the run long enough to repaint the list.
  for (int i = 0; i < 30; ++i) dir.createFile("f" + std::to_string(i) + ".txt", "old\r\n");
  w().presenter().setFolder(dir.path());
  w().presenter().setMaskText("*.txt");
  w().show();
  // Waits until the window is on screen, so that paints really happen during the run.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
  w().Edit_Find->setText(QStringLiteral("old"));
  PointerAtRunPaints paints(w());
  QTest::mouseClick(w().But_All, Qt::LeftButton);
  ASSERT_FALSE(paints.shapes.empty()) << "the run repainted nothing";
  // Every paint made during the run saw the wait pointer.
  for (const int shape : paints.shapes) EXPECT_EQ(shape, Qt::WaitCursor);
  // After the run, no override cursor is left behind.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(WindowRun, ControlsAreDisabledAllButClose) {
  // Besides the listed controls, the file list is also disabled, while Close stays usable.
  w().presenter().setControlsEnabled(false);
  for (QWidget* control : {static_cast<QWidget*>(w().GBox_Path), static_cast<QWidget*>(w().GBox_Text),
                           static_cast<QWidget*>(w().But_All), static_cast<QWidget*>(w().But_One),
                           static_cast<QWidget*>(w().But_Help)})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_TRUE(w().But_Cancel->isEnabled());
  EXPECT_FALSE(w().FLBox->isEnabled());
  w().presenter().setControlsEnabled(true);
  EXPECT_TRUE(w().FLBox->isEnabled());
}

// The selected file is replaced in, and keeps its position; a job error
// (a read-only file) reaches the error box instead, the list not read again.
TEST_F(WindowRun, SelectedFileKeepsItsPositionAfterTheRunOrShowsItsError) {
  const struct {
    const char* what;
    bool readOnly;
    std::string after;
  } cases[] = {{"a file that can be written", false, "new\r\n"}, {"a read-only file", true, "old\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder files;
    files.createFile("a.txt", "old\r\n");
    const std::string b = files.createFile("b.txt", "old\r\n");
    if (c.readOnly) testsupport::makeReadOnly(b);
    w().presenter().setFolder(files.path());
    w().presenter().setMaskText("*.txt");
    w().show();
    w().Edit_Find->setText(QStringLiteral("old"));
    w().Edit_Replace->setText(QStringLiteral("new"));
    // Index 1 is b.txt, the file the checks below read.
    w().presenter().setSelectedIndex(1);
    // Boxes recorded in the earlier case are cleared, so each case counts only its own.
    boxes.boxes.clear();
    QTest::mouseClick(w().But_One, Qt::LeftButton);
    EXPECT_EQ(readFile(b), c.after);
    // The list is not read again after a single-file run, so the selection stays at 1 in both
    // cases.
    EXPECT_EQ(w().presenter().selectedIndex(), 1);
    EXPECT_FALSE(w().presenter().busy());
    if (!c.readOnly) {
      EXPECT_TRUE(boxes.boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, RecordingBoxes::Box::Error);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Parloven  ver 1.4"));
    EXPECT_EQ(boxes.boxes[0].text, QString::fromStdString("Cannot create file " + b + "."));
  }
}

TEST(WindowHelp, HelpButtonShowsTheHelpWindow) {
  uitest::WindowFixture fixture;
  TForm2 help(QStringLiteral("Parloven  ver 1.4"));
  fixture.window->setHelpWindow(&help);
  fixture.window->show();
  // The help window stays hidden until its button is clicked.
  EXPECT_FALSE(help.isVisible());
  QTest::mouseClick(fixture.window->But_Help, Qt::LeftButton);
  EXPECT_TRUE(help.isVisible());
  EXPECT_TRUE(fixture.window->isVisible());  // not modal, the main window stays
}

}  // namespace
