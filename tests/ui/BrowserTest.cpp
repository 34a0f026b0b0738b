// The folder and file browser in the window, on temporary folders: what the
// lists show and what keys and clicks on them do. (The rules themselves:
// tests/window/MainPresenterTest.cpp.)

#include "UiTestSupport.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include "platform/FolderListing.h"
#include "platform/IoError.h"
#include "platform/NameFolding.h"
#include "ui/DirectoryListBox.h"
#include "ui/FileListBox.h"
#include "ui/LimitedLineEdit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::TempFolder;
using uitest::RecordingBoxes;

// Builds the count label's text for n files as the window shows it, so label checks compare whole
// strings.
QString countText(int n) { return QStringLiteral("Всего %1 файла(ов)").arg(n); }

// Each test gets a window from WindowFixture, reached through w(), and a fresh temporary folder;
// listed returns the presenter's names by reference, so every call sees the current list.
class Browser : public ::testing::Test, public uitest::WindowFixture {
protected:
  const std::vector<std::string>& listed() { return w().presenter().names(); }
  TempFolder dir;
};

TEST_F(Browser, ListsMatchingFilesSortedIgnoringCaseWithoutHiddenOnesOrFolders) {
  dir.createFile("a.txt");
  dir.createFile("B.txt");
  dir.createFile(".c.txt");                            // hidden
  dir.createFolder("d.txt");                           // a folder, whatever its name
  testsupport::makeReadOnly(dir.createFile("r.txt"));  // read-only files are listed
  dir.createFile("e.md");
  // The mask is set before the folder, so the first reading already applies it.
  w().presenter().setMaskText("*.txt");
  w().presenter().setFolder(dir.path());
  // Sorted ignoring case, B comes between a and r; the hidden file, the folder named like a match
  // and the .md file are absent.
  EXPECT_THAT(listed(), ElementsAre("a.txt", "B.txt", "r.txt"));
  EXPECT_EQ(w().Lab_Count->text(), countText(3));
  EXPECT_EQ(w().presenter().fileCount(), 3);
  EXPECT_EQ(w().presenter().folder(), dir.path());

  // A subfolder is never listed, whatever the mask.
  for (const char* mask : {"*", "*.*", "d.txt", "d*"}) {
    w().presenter().setMaskText(mask);
    EXPECT_EQ(w().presenter().findName("d.txt"), -1) << mask;
  }
}

TEST_F(Browser, ANameFoundByTwoPatternsIsListedTwiceSideBySide) {
  dir.createFile("a.txt");
  dir.createFile("b.tar.gz");
  dir.createFile("c.md");
  w().presenter().setFolder(dir.path());
  w().Edit_Mask->setFocus();
  w().Edit_Mask->selectAll();
  // Typed key by key, so the field's own editing drives the mask change rather than a direct
  // setMaskText call.
  QTest::keyClicks(w().Edit_Mask, QStringLiteral("*.t*;*.*"));  // eight characters, typed
  EXPECT_EQ(w().Edit_Mask->text(), QStringLiteral("*.t*;*.*"));
  // Each pattern adds its own matches and a name found by both appears twice in a row: a.txt and
  // b.tar.gz match *.t* and *.*, c.md only *.*.
  EXPECT_THAT(listed(), ElementsAre("a.txt", "a.txt", "b.tar.gz", "b.tar.gz", "c.md"));
}

TEST_F(Browser, EmptyMaskOrAMaskHoldingAPathListsNothing) {
  dir.createFile("a.txt");
  dir.createFile("sub/b.txt");
  TempFolder other;
  other.createFile("c.txt");
  w().presenter().setFolder(dir.path());
  // One file: the subfolder sub and its file are not counted.
  EXPECT_EQ(w().presenter().fileCount(), 1);
  // Clearing the field empties the mask, and ";" leaves only empty patterns; both list nothing.
  w().Edit_Mask->clear();
  EXPECT_THAT(listed(), IsEmpty());
  w().presenter().setMaskText(";");
  EXPECT_THAT(listed(), IsEmpty());
  // Names of another folder never show up as if they were this folder's.
  for (const std::string& mask :
       {std::string("sub/*"), std::string("..\\*"), other.path() + "/*", std::string("*/../a.txt")}) {
    // Each mask tries to reach outside the folder, by a subfolder path, a backslash parent step,
    // an absolute path to another folder or a dot-dot step.
    w().presenter().setMaskText(mask);
    EXPECT_THAT(listed(), IsEmpty()) << mask;
  }
}

TEST_F(Browser, MaskChangeReReadsTheListButLeavesTheCountLabel) {
  dir.createFile("a.txt");
  dir.createFile("b.txt");
  dir.createFile("c.md");
  w().presenter().setFolder(dir.path());
  EXPECT_EQ(w().Lab_Count->text(), countText(3));
  w().presenter().setMaskText("*.txt");
  EXPECT_EQ(w().presenter().fileCount(), 2);
  // The label still shows 3, the count of the last folder reading, although the list now holds 2.
  EXPECT_EQ(w().Lab_Count->text(), countText(3));
  // A folder change counts again.
  w().presenter().setFolder(dir.path());
  EXPECT_EQ(w().Lab_Count->text(), countText(2));
}

TEST_F(Browser, MaskChangeReReadsOnlyWhenTheMaskDiffers) {
  dir.createFile("a.txt");
  w().presenter().setFolder(dir.path());
  w().presenter().setSelectedIndex(0);
  dir.createFile("b.txt");
  w().presenter().setMaskText("*.*");  // the same mask: no re-read, selection kept
  // b.txt was created after the reading, so a count of 1 shows no re-read took place.
  EXPECT_EQ(w().presenter().fileCount(), 1);
  EXPECT_EQ(w().presenter().selectedIndex(), 0);
  w().presenter().setMaskText("*.txt");
  EXPECT_EQ(w().presenter().fileCount(), 2);
  // A different mask re-reads, picks up b.txt and clears the selection.
  EXPECT_EQ(w().presenter().selectedIndex(), -1);
}

TEST_F(Browser, FindNameIgnoresCase) {
  dir.createFile("win.ini");
  dir.createFile("Boot.INI");
  dir.createFile("\xD0\xBF\xD0\xB8\xD1\x81\xD1\x8C\xD0\xBC\xD0\xBE.txt");  // UTF-8 "письмо.txt"
  w().presenter().setFolder(dir.path());
  // Case-insensitive sorting puts Boot.INI first and win.ini second, with the non-ASCII name after
  // both.
  ASSERT_EQ(w().presenter().names()[1], "win.ini");
  EXPECT_EQ(w().presenter().findName("WIN.INI"), 1);
  EXPECT_EQ(w().presenter().findName("boot.ini"), 0);
  EXPECT_EQ(w().presenter().findName("desk.cpl"), -1);
  // Only whole names match: a prefix of win.ini gives -1.
  EXPECT_EQ(w().presenter().findName("win.in"), -1);
  // The lookup in another encoding relies on full case folding, so it runs only where the platform
  // provides it.
  if (platform::fullCaseFoldingAvailable()) {  // Windows-1251 "ПИСЬМО.TXT"
    EXPECT_EQ(w().presenter().findName("\xCF\xC8\xD1\xDC\xCC\xCE.TXT"), 2);
  }
}

TEST_F(Browser, SelectionGetSetFirstAndPastTheEnd) {
  dir.createFile("a.txt");
  dir.createFile("b.txt");
  w().presenter().setFolder(dir.path());
  EXPECT_EQ(w().presenter().selectedIndex(), -1);
  EXPECT_EQ(w().presenter().selectedFullPath(), "");
  w().presenter().selectFirst();
  EXPECT_EQ(w().presenter().selectedIndex(), 0);
  w().presenter().setSelectedIndex(1);
  EXPECT_EQ(w().presenter().selectedIndex(), 1);
  EXPECT_EQ(w().presenter().selectedFullPath(), dir.at("b.txt"));
  // An index past the last row leaves the selection as it was instead of clearing it.
  w().presenter().setSelectedIndex(2);  // past the end: nothing new
  EXPECT_EQ(w().presenter().selectedIndex(), 1);
  w().presenter().refreshFileList();  // the selection is lost
  EXPECT_EQ(w().presenter().selectedIndex(), -1);
  w().presenter().setSelectedIndex(1);
  // -1 clears the selection.
  w().presenter().setSelectedIndex(-1);
  EXPECT_EQ(w().presenter().selectedIndex(), -1);
}

TEST_F(Browser, SelectedFullPathBelowAndAtTheRoot) {
  dir.createFile("a.txt");
  w().presenter().setFolder(dir.path() + "/");  // a trailing '/' is not kept
  w().presenter().selectFirst();
  EXPECT_EQ(w().presenter().selectedFullPath(), dir.path() + "/a.txt");

  // A file of our own in the root, removed again.
  const std::string name = "parloven-ui-test-" + std::to_string(getpid()) + ".txt";
  // The destructor removes the file however the test ends, including when an ASSERT returns early.
  struct RootFile {
    std::string path;
    ~RootFile() { std::filesystem::remove(path); }
  } rootFile{"/" + name};
  std::ofstream(rootFile.path) << "x";
  ASSERT_TRUE(std::filesystem::exists(rootFile.path));
  // The mask is exactly the file's name, so the root listing holds just this file whatever else
  // the root contains.
  w().presenter().setMaskText(name);
  w().presenter().setFolder("/");
  ASSERT_EQ(w().presenter().fileCount(), 1);
  w().presenter().selectFirst();
  // At the root the path is joined with a single slash.
  EXPECT_EQ(w().presenter().selectedFullPath(), "/" + name);
}

TEST_F(Browser, NamesKeepTheirBytesWhateverIsShown) {
  const std::string cp1251Name = "\xCF\xE8\xF1\xFC\xEC\xEE.txt";  // not UTF-8
  dir.createFile(cp1251Name);
  w().presenter().setFolder(dir.path());
  ASSERT_EQ(w().presenter().fileCount(), 1);
  EXPECT_EQ(w().presenter().names()[0], cp1251Name);
  // The displayed name may differ from the stored bytes; only its ASCII suffix is checked.
  EXPECT_TRUE(w().FLBox->displayNameAt(0).endsWith(QStringLiteral(".txt")));
  w().presenter().selectFirst();
  // The full path is built from the stored bytes, not from the displayed text.
  EXPECT_EQ(w().presenter().selectedFullPath(), dir.at(cp1251Name));
}

TEST_F(Browser, VanishedFolderRaisesFileNotFoundAndTheListKeepsItsNames) {
  TempFolder parent;
  const std::string folder = parent.createFolder("gone");
  parent.createFile("gone/a.txt");
  parent.createFile("gone/b.txt");
  w().presenter().setFolder(folder);
  ASSERT_EQ(w().presenter().fileCount(), 2);
  // Removed after the reading, so the next refresh meets a missing folder.
  std::filesystem::remove_all(folder);
  try {
    w().presenter().refreshFileList();
    FAIL() << "no error";
  } catch (const platform::IoError& e) {
    // The exception carries the message without the period the error display adds below.
    EXPECT_STREQ(e.what(), "File not found");
  }
  // A failed refresh leaves the previous names and folder in place.
  EXPECT_THAT(listed(), ElementsAre("a.txt", "b.txt"));
  EXPECT_EQ(w().presenter().folder(), folder);
  // A mask change meets the same error, shown by the error display; the names stay.
  RecordingBoxes boxes;
  // setMaskText re-reads and meets the same missing folder, but reports it through the error
  // display instead of throwing.
  w().presenter().setMaskText("*.txt");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].kind, RecordingBoxes::Box::Error);
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("File not found."));
  EXPECT_THAT(listed(), ElementsAre("a.txt", "b.txt"));
}

TEST_F(Browser, FolderThatCannotBeEnteredChangesNothing) {
  dir.createFile("a.txt");
  const std::string file = dir.createFile("plain");
  w().presenter().setFolder(dir.path());
  // A path through a plain file and a missing path both throw, and neither changes the folder or
  // the list.
  EXPECT_THROW(w().presenter().setFolder(file + "/below"), platform::IoError);
  EXPECT_THROW(w().presenter().setFolder(dir.at("missing")), platform::IoError);
  EXPECT_EQ(w().presenter().folder(), dir.path());
  // plain was read by the first setFolder as an ordinary file, so it stays listed beside a.txt.
  EXPECT_THAT(listed(), ElementsAre("a.txt", "plain"));
}

TEST_F(Browser, FolderListShowsThePathThenTheSubfoldersSortedWithoutHiddenOnes) {
  dir.createFolder("top/beta");
  dir.createFolder("top/Alpha");
  dir.createFolder("top/.hidden");
  dir.createFolder("top/gamma");
  dir.createFile("top/file.txt");
  w().presenter().setFolder(dir.at("top"));
  ui::DirectoryListBox* list = w().DLBox;

  std::vector<std::string> entries;
  // folderRows holds the full path behind each row of the folder list.
  for (int row = 0; row < list->count(); ++row)
    entries.push_back(w().presenter().folderRows()[static_cast<std::size_t>(row)].path);
  // Expected rows: the root, each folder on the way down to top, then top's subfolders in
  // case-insensitive order without .hidden or the file; for /tmp/x/top that is /, /tmp, /tmp/x,
  // /tmp/x/top, then Alpha, beta, gamma.
  std::vector<std::string> expected{"/"};
  std::string walked;
  for (const auto& part : std::filesystem::path(dir.at("top")).relative_path()) {
    walked += "/" + part.string();
    expected.push_back(walked);
  }
  // The current row is the folder itself, the last of the path rows.
  const int current = static_cast<int>(expected.size()) - 1;
  for (const char* sub : {"Alpha", "beta", "gamma"}) expected.push_back(dir.at("top/") + sub);
  EXPECT_EQ(entries, expected);
  EXPECT_EQ(list->currentRow(), current);
  // Subfolder rows show just their names while folderRows keeps their full paths.
  EXPECT_EQ(list->item(current + 1)->text(), QStringLiteral("Alpha"));
}

TEST_F(Browser, EnterOrDoubleClickOpensAFolderAndCountsItsFiles) {
  dir.createFile("sub/one.txt");
  dir.createFile("sub/two.txt");
  dir.createFile("top.txt");
  w().presenter().setFolder(dir.path());
  EXPECT_EQ(w().Lab_Count->text(), countText(1));
  w().show();
  ui::DirectoryListBox* list = w().DLBox;
  // The last row is the only subfolder, sub, since subfolders follow the path rows.
  const int sub = list->count() - 1;
  list->setCurrentRow(sub);
  // Return on a folder row opens it, re-reads its files and updates the count.
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(w().presenter().folder(), dir.at("sub"));
  EXPECT_THAT(listed(), ElementsAre("one.txt", "two.txt"));
  EXPECT_EQ(w().Lab_Count->text(), countText(2));

  // Double-click on the parent's entry goes back up.
  const int parentRow = list->currentRow() - 1;
  const QRect rect = list->visualItemRect(list->item(parentRow));
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  EXPECT_EQ(w().presenter().folder(), dir.path());
  EXPECT_EQ(w().Lab_Count->text(), countText(1));
}

TEST_F(Browser, OpeningTheCurrentFolderOrChoosingItsDriveAgainIsNoChangeOfFolder) {
  dir.createFile("a.txt");
  dir.createFile("b.txt");
  dir.createFolder("sub");
  w().presenter().setFolder(dir.path());
  w().show();
  // Waits until the window is on screen so mouse clicks and the popup reach a drawn window.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
  w().presenter().setSelectedIndex(1);
  // c.txt appears only if a later action re-reads the folder.
  dir.createFile("c.txt");  // a new reading would list it
  ui::DirectoryListBox* list = w().DLBox;
  const int own = list->currentRow();
  ASSERT_EQ(w().presenter().folderRows()[static_cast<std::size_t>(own)].path, dir.path());

  // Unchanged means the same folder, the old two names without c.txt, a count of 2, file row 1
  // still selected and the folder's own entry still current.
  const auto unchanged = [&](const char* how) {
    EXPECT_EQ(w().presenter().folder(), dir.path()) << how;
    EXPECT_THAT(listed(), ElementsAre("a.txt", "b.txt")) << how;
    EXPECT_EQ(w().Lab_Count->text(), countText(2)) << how;
    EXPECT_EQ(w().presenter().selectedIndex(), 1) << how;
    EXPECT_EQ(list->currentRow(), own) << how;
  };
  QTest::keyClick(list, Qt::Key_Return);
  unchanged("Enter on its own entry");
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                     list->visualItemRect(list->item(own)).center());
  unchanged("double-click on its own entry");
  // The drive shown, chosen again from the drop-down list.
  QComboBox* drives = w().DCBox;
  const int shown = drives->currentIndex();
  drives->showPopup();
  // The popup opens on the drive shown, so Return chooses that drive again.
  ASSERT_EQ(drives->view()->currentIndex().row(), shown);
  QTest::keyClick(drives->view(), Qt::Key_Return);
  EXPECT_EQ(drives->currentIndex(), shown);
  unchanged("the drive shown chosen again");

  // Another folder is still a change, and reads it.
  list->setCurrentRow(own - 1);
  QTest::keyClick(list, Qt::Key_Return);
  for (int row = 0; row < list->count(); ++row)
    if (w().presenter().folderRows()[static_cast<std::size_t>(row)].path == dir.path()) list->setCurrentRow(row);
  ASSERT_EQ(w().presenter().folderRows()[static_cast<std::size_t>(list->currentRow())].path, dir.path());
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(w().presenter().folder(), dir.path());
  // Coming back from the parent is a change of folder, so the re-read lists c.txt and counts 3.
  EXPECT_THAT(listed(), ElementsAre("a.txt", "b.txt", "c.txt"));
  EXPECT_EQ(w().Lab_Count->text(), countText(3));
}

TEST_F(Browser, OpeningAVanishedFolderShowsTheErrorAndKeepsTheFolder) {
  RecordingBoxes boxes;
  dir.createFile("sub/one.txt");
  dir.createFile("top.txt");
  w().presenter().setFolder(dir.path());
  w().show();
  std::filesystem::remove_all(dir.at("sub"));
  w().DLBox->setCurrentRow(w().DLBox->count() - 1);
  QTest::keyClick(w().DLBox, Qt::Key_Return);  // through the application's error display
  // Exactly one box, titled with the window title and carrying the error's text.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Parloven  ver 1.4"));
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("File not found."));
  EXPECT_EQ(w().presenter().folder(), dir.path());
  // The folder and list stay as they were before the failed open.
  EXPECT_THAT(listed(), ElementsAre("top.txt"));
  // The error leaves the window open.
  EXPECT_TRUE(w().isVisible());
}

}  // namespace
