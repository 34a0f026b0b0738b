// The main window's rules through its presenter and a recording face, over
// temporary folders: the folder and file lists, the drives, the count label,
// the mode switch, creation and the settings, the bounds, the keys, closing.

#include "platform/CodePage1251.h"
#include "platform/FolderListing.h"
#include "platform/IoError.h"
#include "platform/NameFolding.h"
#include "platform/Paths.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/window/RecordingView.h"
#include "window/FieldText.h"
#include "window/MainPresenter.h"
#include "window/Texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;
using window::ControlId;
using window::Key;
using window::Modifiers;
using window::MouseButton;
using windowtest::RecordingView;
using windowtest::WindowFixture;
using Box = RecordingView::Box;

// Converts UTF-8 text into the code page the fields hold; value() treats the conversion as
// successful. The texts used here are ASCII or Cyrillic, which the code page covers.
std::string cp1251(const char* utf8) { return platform::utf8ToCp1251(utf8).value(); }

// What re-reading a folder that is gone reports: the system's own error
// number for it (Windows says the path is not found, number 3).
#ifdef _WIN32
constexpr const char* kFolderGone = "Invalid filename";
// The message text an IoError carries when a folder it re-reads has been removed, as compared
// through what().
constexpr bool kNamesAreBytes = false;  // Windows names are UTF-16
constexpr bool kDrivesAreMounts = false;
#else
constexpr const char* kFolderGone = "File not found";
// Gates the test that needs a file name that is not UTF-8.
constexpr bool kNamesAreBytes = true;
// Gates the Drives tests, whose drives are folders given as mount paths.
constexpr bool kDrivesAreMounts = true;
#endif

// Each test gets a presenter already created over a recording view, plus an empty temporary folder
// to fill. listed() is the presenter's current list of names.
class Browser : public ::testing::Test, public WindowFixture {
protected:
  window::MainPresenter& p() { return presenter; }
  const std::vector<std::string>& listed() { return presenter.names(); }
  TempFolder dir;
};

// --- The file list ---------------------------------------------------------

TEST_F(Browser, ListsMatchingFilesSortedIgnoringCaseWithoutHiddenOnesOrFolders) {
  dir.createFile("a.txt");
  dir.createFile("B.txt");
  // A hidden file and a folder are left out even though their names match the mask.
  dir.createHiddenFile(".c.txt");
  dir.createFolder("d.txt");                           // a folder, whatever its name
  testsupport::makeReadOnly(dir.createFile("r.txt"));  // read-only files are listed
  dir.createFile("e.md");
  p().setMaskText("*.txt");
  p().setFolder(dir.path());
  // The order shows the sort ignores case: "B.txt" falls between "a.txt" and "r.txt".
  EXPECT_THAT(listed(), ElementsAre("a.txt", "B.txt", "r.txt"));
  // The view's file list must hold exactly the presenter's names, in the same order.
  EXPECT_EQ(view.files, listed());
  EXPECT_EQ(view.countText, "Всего 3 файла(ов)");
  EXPECT_EQ(p().fileCount(), 3);
  EXPECT_EQ(p().folder(), dir.path());
  EXPECT_EQ(p().listedMask(), "*.txt");

  // A subfolder is never listed, whatever the mask.
  for (const char* mask : {"*", "*.*", "d.txt", "d*"}) {
    p().setMaskText(mask);
    EXPECT_EQ(p().findName("d.txt"), -1) << mask;
  }
  // No error box came up at any step.
  EXPECT_THAT(view.boxes, IsEmpty());
}

TEST_F(Browser, TheMaskIsReadAsWindows1251) {
  dir.createFile("\xD1\x82\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82.txt");  // UTF-8 "текст.txt"
  dir.createFile("other.txt");
  p().setFolder(dir.path());
  // The mask arrives as code page bytes, yet it must match a name stored as UTF-8.
  p().setMaskText(cp1251("т*"));  // as the field holds it
  EXPECT_THAT(listed(), ElementsAre("\xD1\x82\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82.txt"));
}

TEST_F(Browser, AMaskChangeReReadsTheListOnlyWhenTheMaskDiffersAndLeavesTheCountLabel) {
  dir.createFile("a.txt");
  p().setFolder(dir.path());
  p().setSelectedIndex(0);
  dir.createFile("b.txt");
  dir.createFile("c.md");
  view.log.clear();
  // "*.*" is the mask in use since creation, so typing it again changes nothing. The file added
  // since then stays unlisted.
  view.type(ControlId::Edit_Mask, "*.*");  // the same mask: no re-read, the selection kept
  EXPECT_EQ(p().fileCount(), 1);
  EXPECT_EQ(p().selectedIndex(), 0);
  // An empty log shows that nothing went to the view.
  EXPECT_THAT(view.log, IsEmpty());
  view.type(ControlId::Edit_Mask, "*.txt");
  EXPECT_THAT(listed(), ElementsAre("a.txt", "b.txt"));
  // A re-read clears the selection.
  EXPECT_EQ(p().selectedIndex(), -1);
  // The file list alone is sent again. The count label keeps the number from the last folder
  // reading.
  EXPECT_THAT(view.log, ElementsAre("files"));  // the count label stays
  EXPECT_EQ(view.countText, "Всего 1 файла(ов)");
  // A folder change counts again.
  p().setFolder(dir.path());
  // Setting a folder, even the same one, counts the files again.
  EXPECT_EQ(view.countText, "Всего 2 файла(ов)");
}

TEST_F(Browser, FindNameIgnoresCaseTakingTheNameAsWindows1251) {
  dir.createFile("win.ini");
  dir.createFile("Boot.INI");
  dir.createFile("\xD0\xBF\xD0\xB8\xD1\x81\xD1\x8C\xD0\xBC\xD0\xBE.txt");  // UTF-8 "письмо.txt"
  p().setFolder(dir.path());
  // The sort puts "Boot.INI" before "win.ini", which fixes the indexes the lookups below expect.
  ASSERT_THAT(listed(),
              ElementsAre("Boot.INI", "win.ini", "\xD0\xBF\xD0\xB8\xD1\x81\xD1\x8C\xD0\xBC\xD0\xBE.txt"));
  EXPECT_EQ(p().findName("WIN.INI"), 1);
  EXPECT_EQ(p().findName("boot.ini"), 0);
  EXPECT_EQ(p().findName("desk.cpl"), -1);
  // Only a whole name matches; a prefix does not.
  EXPECT_EQ(p().findName("win.in"), -1);
  // The Cyrillic lookup runs only where full case folding is available.
  if (platform::fullCaseFoldingAvailable()) {
    EXPECT_EQ(p().findName(cp1251("ПИСЬМО.TXT")), 2);
  }
}

// A selection at or past the end is ignored and keeps the earlier one. A negative index clears it.
// selectedFullPath is empty while nothing is selected.
TEST_F(Browser, SelectionRules) {
  dir.createFile("a.txt");
  dir.createFile("b.txt");
  p().setFolder(dir.path());
  const struct {
    const char* what;
    int set;       // setSelectedIndex(set)
    int selected;  // then
  } steps[] = {
      {"the first", 0, 0},
      {"the second", 1, 1},
      {"past the end: nothing new", 2, 1},
      {"far past the end", 100, 1},
      {"negative: nothing selected", -1, -1},
      {"again", 0, 0},
  };
  EXPECT_EQ(p().selectedIndex(), -1);
  EXPECT_EQ(p().selectedFullPath(), "");
  for (const auto& s : steps) {
    p().setSelectedIndex(s.set);
    EXPECT_EQ(p().selectedIndex(), s.selected) << s.what;
  }
  p().selectFirst();
  EXPECT_EQ(p().selectedFullPath(), dir.at("a.txt"));
  // pick goes through the view, as a user's click would, and the presenter must follow it.
  view.pick(1);  // as the user selects
  EXPECT_EQ(p().selectedFullPath(), dir.at("b.txt"));
  // Any re-read of the list clears the selection, even when the same names come back.
  p().refreshFileList();  // the selection is lost
  EXPECT_EQ(p().selectedIndex(), -1);
  EXPECT_EQ(p().selectedFullPath(), "");
}

TEST_F(Browser, NamesKeepTheirBytes) {
  if (!kNamesAreBytes) GTEST_SKIP() << "names that are no UTF-8 exist only where names are bytes";
  const std::string cp1251Name = "\xCF\xE8\xF1\xFC\xEC\xEE.txt";  // not UTF-8
  dir.createFile(cp1251Name);
  // The trailing '/' is dropped when the folder is normalized, so folder() equals the path without
  // it.
  p().setFolder(dir.path() + "/");  // a trailing '/' is not kept
  ASSERT_THAT(listed(), ElementsAre(cp1251Name));
  EXPECT_EQ(p().folder(), dir.path());
  p().selectFirst();
  // The selected path joins the folder and the name byte for byte.
  EXPECT_EQ(p().selectedFullPath(), dir.at(cp1251Name));
}

// After the folder is removed, a direct refresh throws the IoError to the caller, while the old
// names and the folder stay.
TEST_F(Browser, AVanishedFolderRaisesFileNotFoundAndTheListKeepsItsNames) {
  TempFolder parent;
  const std::string folder = parent.createFolder("gone");
  parent.createFile("gone/a.txt");
  parent.createFile("gone/b.txt");
  p().setFolder(folder);
  std::filesystem::remove_all(folder);
  try {
    p().refreshFileList();
    FAIL() << "no error";
  } catch (const platform::IoError& e) {
    EXPECT_STREQ(e.what(), kFolderGone);
  }
  EXPECT_THAT(listed(), ElementsAre("a.txt", "b.txt"));
  EXPECT_EQ(p().folder(), folder);
  // A mask change meets the same error, shown by the error display; the names
  // stay, and so does the new mask.
  view.type(ControlId::Edit_Mask, "*.txt");
  // Through the view, the presenter catches the same error and shows one error box: the window's
  // title, then the message with a full stop added.
  EXPECT_THAT(view.boxes, ElementsAre(Box{Box::Error, "Parloven  ver 1.4", std::string(kFolderGone) + "."}));
  EXPECT_THAT(listed(), ElementsAre("a.txt", "b.txt"));
  // The failed re-read still records the new mask.
  EXPECT_EQ(p().listedMask(), "*.txt");
}

// Three folders that cannot be entered: a path below a plain file, a missing folder, and the empty
// path. Each one throws, and the folder, the names and the view all stay as they were.
TEST_F(Browser, AFolderThatCannotBeEnteredChangesNothing) {
  dir.createFile("a.txt");
  const std::string file = dir.createFile("plain");
  p().setFolder(dir.path());
  view.log.clear();
  EXPECT_THROW(p().setFolder(file + "/below"), platform::IoError);
  EXPECT_THROW(p().setFolder(dir.at("missing")), platform::IoError);
  EXPECT_THROW(p().setFolder(""), platform::IoError);
  EXPECT_EQ(p().folder(), dir.path());
  // The default "*.*" lists "plain" even though the name has no dot.
  EXPECT_THAT(listed(), ElementsAre("a.txt", "plain"));
  EXPECT_THAT(view.log, IsEmpty());
}

// --- The folder list -------------------------------------------------------

TEST_F(Browser, TheFolderListShowsThePathThenTheSubfoldersAndTheFolderIsCurrent) {
  // The hidden subfolder and the file must not become rows.
  dir.createFolder("top/beta");
  dir.createFolder("top/Alpha");
  dir.createFolder("top/.hidden");
  dir.createFile("top/file.txt");
  p().setFolder(dir.at("top"));
  std::vector<std::string> paths;
  for (const window::FolderRow& row : view.rows) paths.push_back(row.path);
  ASSERT_GE(paths.size(), 3u);
  // The temporary folder's depth is unknown, so the rows are read from the end. The folder's own
  // row comes first, then "Alpha" and "beta", sorted ignoring case.
  EXPECT_EQ(paths[paths.size() - 3], dir.at("top"));
  EXPECT_EQ(paths[paths.size() - 2], platform::joinPath(dir.at("top"), "Alpha"));
  EXPECT_EQ(paths.back(), platform::joinPath(dir.at("top"), "beta"));
  EXPECT_EQ(view.currentRow, static_cast<int>(paths.size()) - 3);
  // The view's rows must equal the presenter's rows.
  EXPECT_EQ(view.rows, p().folderRows());
  // The current folder's row one level above its subfolders.
  EXPECT_EQ(view.rows.back().level, view.rows[static_cast<std::size_t>(view.currentRow)].level + 1);
}

// taken says whether the presenter consumed the event, and opens whether it moved into "sub".
// Shift does not stop Enter, but Ctrl or Alt does. Space and non-left buttons are not taken. A row
// of -1 is a click below the rows. The folder's own row is taken but reads nothing.
TEST_F(Browser, EnterWithoutCtrlOrAltAndALeftDoubleClickOnARowOpenItsFolder) {
  dir.createFile("sub/one.txt");
  dir.createFile("sub/two.txt");
  dir.createFile("top.txt");
  // After setting the folder, the last row is "sub", the only subfolder. The row before it is the
  // folder itself.
  const int subRow = [&] {
    p().setFolder(dir.path());
    return static_cast<int>(view.rows.size()) - 1;
  }();
  const int ownRow = subRow - 1;
  const struct {
    const char* what;
    bool key;  // a key, or a double click
    Key pressed;
    Modifiers modifiers;
    MouseButton button;
    int row;  // the current row for a key, the clicked one for a click (-1: not on a row)
    bool taken, opens;
  } cases[] = {
      {"Enter", true, Key::Enter, {}, {}, subRow, true, true},
      {"Shift+Enter", true, Key::Enter, {.shift = true}, {}, subRow, true, true},
      {"Ctrl+Enter", true, Key::Enter, {.control = true}, {}, subRow, false, false},
      {"Alt+Enter", true, Key::Enter, {.alt = true}, {}, subRow, false, false},
      {"Space", true, Key::Space, {}, {}, subRow, false, false},
      {"a left double click", false, {}, {}, MouseButton::Left, subRow, true, true},
      {"another button's double click", false, {}, {}, MouseButton::Other, subRow, false, false},
      {"a double click below the rows", false, {}, {}, MouseButton::Left, -1, false, false},
      {"Enter on the folder's own row", true, Key::Enter, {}, {}, ownRow, true, false},
      {"a double click on the folder's own row", false, {}, {}, MouseButton::Left, ownRow, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts again at the top folder, so an earlier case that opened "sub" does not
    // carry over.
    p().setFolder(dir.path());
    view.log.clear();
    bool taken;
    if (c.key) {
      // A key acts on the view's current row, while a double click names its row directly.
      view.currentRow = c.row;
      taken = p().folderListKey(c.pressed, c.modifiers);
    } else {
      taken = p().folderListDoubleClick(c.button, c.row);
    }
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(p().folder(), c.opens ? dir.at("sub") : dir.path());
    if (c.opens) {
      EXPECT_THAT(listed(), ElementsAre("one.txt", "two.txt"));
      EXPECT_EQ(view.countText, "Всего 2 файла(ов)");
    } else {
      // Nothing logged means no folder was read and no list was sent to the view.
      EXPECT_THAT(view.log, IsEmpty()) << "nothing read again";
    }
  }
  EXPECT_THAT(view.boxes, IsEmpty());
}

// currentRow - 1 is the parent's row, because the path's rows end with the current folder.
TEST_F(Browser, OpeningTheParentsRowGoesBackUp) {
  dir.createFile("sub/one.txt");
  p().setFolder(dir.at("sub"));
  ASSERT_TRUE(p().folderListDoubleClick(MouseButton::Left, view.currentRow - 1));
  EXPECT_EQ(p().folder(), dir.path());
}

// Enter on the removed subfolder's row is still taken. It shows the error and keeps the folder and
// its list.
TEST_F(Browser, OpeningAVanishedFolderShowsTheErrorAndKeepsTheFolder) {
  dir.createFile("sub/one.txt");
  dir.createFile("top.txt");
  p().setFolder(dir.path());
  std::filesystem::remove_all(dir.at("sub"));
  view.currentRow = static_cast<int>(view.rows.size()) - 1;
  EXPECT_TRUE(p().folderListKey(Key::Enter, {}));
  EXPECT_THAT(view.boxes, ElementsAre(Box{Box::Error, "Parloven  ver 1.4", std::string(kFolderGone) + "."}));
  EXPECT_EQ(p().folder(), dir.path());
  EXPECT_THAT(listed(), ElementsAre("top.txt"));
}

// The wait pointer as the view holds it when the reading is told a name
// reached the position, and after the reading.
TEST_F(Browser, TheWaitPointerShowsFromTheHundredAndFirstNameFoundUntilTheReadingEnds) {
  // The reading is wrapped so that, when the presenter's watch says the threshold name was found,
  // the test records the view's wait-pointer count right after the presenter's own callback ran. 1
  // means the pointer was on by then; -1 means the callback never came.
  const struct {
    const char* what;
    int files;
    bool fail;     // the reading fails after the names were found
    int whenTold;  // the view's wait pointers then; -1: never told
  } cases[] = {
      {"101 names", 101, false, 1},
      {"100 names: position 100 stays empty", 100, false, -1},
      {"150 names", 150, false, 1},
      {"a reading that fails after the pointer came", 150, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    // Each file is created empty; only the count of names matters here.
    for (int i = 0; i < c.files; ++i) folder.createFile("f" + std::to_string(i) + ".txt", "");
    int whenTold = -1;
    std::size_t names = 0;
    WindowFixture w({}, {.readFolder = [&](const std::string& f, std::string_view mask, bool withSubfolders,
                                           const platform::ListingWatch& watch) {
                      // Forwards to the presenter's callback first, then samples the count, so the
                      // record shows what that callback did.
                      const platform::ListingWatch watching{watch.names, [&] {
                                                              watch.reached();
                                                              whenTold = w.view.waitPointers;
                                                            }};
                      names = watch.names;
                      platform::FolderContents contents = platform::readFolder(f, mask, watching);
                      // The failure comes after the whole listing and only for the test folder, so
                      // the pointer must still be restored when the reading throws.
                      if (c.fail && f == folder.path()) throw platform::IoError(EACCES);
                      // Drops the subfolders when the caller does not want them.
                      if (!withSubfolders) contents.subfolders.clear();
                      return contents;
                    }});
    // Creation reads the start folder through the same callback, so the record is cleared before
    // the reading under test.
    whenTold = -1;
    if (c.fail)
      EXPECT_THROW(w.presenter.setFolder(folder.path()), platform::IoError);
    else
      w.presenter.setFolder(folder.path());
    // The presenter asks to be told at 101 names. With exactly 100 names the callback never fires.
    EXPECT_EQ(names, 101u);
    EXPECT_EQ(whenTold, c.whenTold);
    // The count is back to 0 after every reading, including the one that failed.
    EXPECT_EQ(w.view.waitPointers, 0) << "the pointer before it is back";
  }
}

// --- The drives ------------------------------------------------------------

// Drives of our own: mounts made of temporary folders, one inside another,
// one that is gone.
class Drives : public ::testing::Test {
protected:
  // Members are set up in the order they are declared, so dir exists before driveA and driveB
  // create folders in it. The drive list holds the root, A, B inside A, and a labelled path with
  // no folder behind it.
  Drives()
      : driveA(dir.createFolder("A")),
        driveB(dir.createFolder("A/B")),
        w({}, {.drives = [this] {
            return std::vector<platform::Drive>{
                {"/", "/"}, {driveA, "A"}, {driveB, ""}, {dir.at("gone"), "gone"}};
          }}) {
    // These subfolders are made after the fixture's window was created; they only need to exist
    // before the tests open them.
    dir.createFolder("A/sub");
    dir.createFolder("A/B/deep");
  }
  // The drives here are made-up mount points in a temporary folder: a Linux
  // form of a drive (Windows' drives are letters).
  void SetUp() override {
    if (!kDrivesAreMounts) GTEST_SKIP() << "drives are mount points only on Linux";
  }
  window::MainPresenter& p() { return w.presenter; }

  TempFolder dir;
  std::string driveA, driveB;
  WindowFixture w;
};

TEST_F(Drives, TheSelectorShowsEveryDriveByItsText) {
  // The root, labelled with its own path, appears once. B, which has no label, shows its path
  // alone.
  EXPECT_THAT(w.view.driveTexts, ElementsAre("/", driveA + "  [A]", driveB, dir.at("gone") + "  [gone]"));
}

// The longest mount path that is a prefix of the folder wins, so B's folders show B rather than A.
// The temporary folder itself lies under "/" only, which gives 0.
TEST_F(Drives, TheFolderShowsTheDriveWithTheLongestMatchingMount) {
  p().setFolder(driveA + "/sub");
  EXPECT_EQ(w.view.shownDrive, 1);
  p().setFolder(driveB + "/deep");
  EXPECT_EQ(w.view.shownDrive, 2);
  p().setFolder(dir.path());
  EXPECT_EQ(w.view.shownDrive, 0);
  EXPECT_EQ(p().shownDrive(), 0);
}

// A drive opens at its mount root the first time. After that it opens at the last folder that was
// open on it, here A/sub.
TEST_F(Drives, ChoosingADriveShowsItsLastFolderAtFirstItsRoot) {
  p().setFolder(dir.path());
  p().driveChosen(1);
  EXPECT_EQ(p().folder(), driveA);
  p().setFolder(driveA + "/sub");
  p().driveChosen(2);
  EXPECT_EQ(p().folder(), driveB);
  p().driveChosen(1);
  EXPECT_EQ(p().folder(), driveA + "/sub");
  EXPECT_EQ(w.view.shownDrive, 1);
  EXPECT_EQ(p().driveFolder(1), driveA + "/sub");
  EXPECT_THAT(w.view.boxes, IsEmpty());
}

// The folder moved to B without a drive being chosen, so choosing A again reads A's folder anew.
TEST_F(Drives, ChoosingTheDriveShownBeforeAfterTheFolderMovedToAnotherDriveReadsItAgain) {
  p().setFolder(dir.path());
  p().driveChosen(1);  // drive A, at its root
  ASSERT_EQ(p().folder(), driveA);
  p().setFolder(driveB + "/deep");  // the folder list moved on: drive B is shown now
  ASSERT_EQ(w.view.shownDrive, 2);
  p().driveChosen(1);  // the drive shown before
  EXPECT_EQ(p().folder(), driveA);
  EXPECT_EQ(w.view.shownDrive, 1);
}

// chooseDrive throws where driveChosen would show a box. Choosing the shown drive reads nothing,
// so y.txt stays unlisted. The gone drive stays shown after its failure, and choosing it again is
// a no-op. Choosing A then only shows A again, because the list still holds A's folder. Only after
// a trip to B does choosing A read it afresh.
TEST_F(Drives, ChoosingTheDriveShownOrTheDriveOfTheCurrentFolderReadsNothing) {
  dir.createFile("A/x.txt");
  p().setFolder(driveA);
  dir.createFile("A/y.txt");  // a new reading would list it
  p().chooseDrive(1);         // shown
  EXPECT_THAT(p().names(), ElementsAre("x.txt"));
  EXPECT_THROW(p().chooseDrive(3), platform::IoError);
  EXPECT_EQ(p().shownDrive(), 3);
  EXPECT_EQ(w.view.shownDrive, 3);  // the chosen drive stays shown
  p().chooseDrive(3);               // shown now, so no new attempt
  p().chooseDrive(1);               // the drive of the folder the list still shows
  EXPECT_EQ(w.view.shownDrive, 1);
  EXPECT_EQ(p().folder(), driveA);
  EXPECT_THAT(p().names(), ElementsAre("x.txt"));
  p().chooseDrive(2);
  EXPECT_EQ(p().folder(), driveB);
  p().chooseDrive(1);
  EXPECT_THAT(p().names(), ElementsAre("x.txt", "y.txt"));
}

TEST_F(Drives, ADriveThatCannotBeEnteredIsShownAsAnErrorAndTheFolderStays) {
  p().setFolder(driveA);
  p().driveChosen(3);
  // The message is fixed here because these tests run only where kFolderGone is "File not found".
  EXPECT_THAT(w.view.boxes, ElementsAre(Box{Box::Error, "Parloven  ver 1.4", "File not found."}));
  EXPECT_EQ(w.view.shownDrive, 3);
  EXPECT_EQ(p().folder(), driveA);
  p().driveChosen(-1);
  // An index of -1 and an index past the last drive are both ignored, and the shown drive stays 3.
  p().driveChosen(4);  // none such
  EXPECT_EQ(w.view.shownDrive, 3);
}

// --- Creation and the settings -------------------------------------------

TEST(Creation, WithoutSettingsTheWindowOpensInTheProcesssCurrentFolder) {
  // With no Dir setting, creation opens the process's current folder. The current folder is
  // restored right after creation so that it does not leak into other tests.
  TempFolder here;
  here.createFile("a.txt");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(here.path());
  WindowFixture w;
  std::filesystem::current_path(before);
  EXPECT_EQ(w.presenter.folder(), here.path());
  EXPECT_THAT(w.presenter.names(), ElementsAre("a.txt"));
  EXPECT_EQ(w.view.countText, "Всего 1 файла(ов)");
}

// The defaults: mask "*.*", empty texts, both boxes unticked, the one-line fields shown, the focus
// on the folder list, and a text buffer present.
TEST(Creation, TheStateBeforeAnySettingsAndTheOrderOfCreation) {
  WindowFixture w;
  RecordingView& v = w.view;
  EXPECT_EQ(v.fieldText(ControlId::Edit_Mask), "*.*");
  for (ControlId field :
       {ControlId::Edit_Find, ControlId::Edit_Replace, ControlId::Memo_Find, ControlId::Memo_Replace})
    EXPECT_EQ(v.fieldText(field), "");
  EXPECT_FALSE(v.isChecked(ControlId::CBox_Case));
  EXPECT_FALSE(v.isChecked(ControlId::CBox_Multiline));
  EXPECT_EQ(v.multiLineShown, false);  // the one-line fields
  EXPECT_EQ(v.focused, ControlId::DLBox);
  EXPECT_TRUE(w.presenter.hasTextBuffer());
  // No settings file: 200, 200 with the outer size 600 x 400.
  EXPECT_EQ(w.presenter.bounds(), (settings::Rect{200, 200, 800, 600}));
  // 600 x 400 outer, less the frame of 8 x 27, gives this client.
  EXPECT_EQ(v.client, (window::Size{592, 373}));
  EXPECT_EQ(v.countText, window::countText(w.presenter.names().size()));
  EXPECT_THAT(v.boxes, IsEmpty());
  // The mask first; the start folder read (once for both lists); the one-line
  // fields take the memos' first lines; the settings; the count once more.
  EXPECT_THAT(v.log, ElementsAre("set Edit_Mask", "files", "rows", ::testing::StartsWith("drive"), "count",
                                 "set Edit_Find", "set Edit_Replace", "set Edit_Mask", "set Edit_Find",
                                 "set Edit_Replace", "count"));
}

TEST(Settings, StoredValuesComeBackInTheirControls) {
  TempFolder folder;
  folder.createFile("a.txt");
  folder.createFile("b.md");
  // A value in single quotes keeps the blanks inside the quotes and loses those outside them.
  // Item1 is absent, so the memo takes only the items present, each ending in CR LF. Count=0 gives
  // an empty memo. The FinSinText bytes must come back unchanged.
  WindowFixture w("[Option]\r\nDir=" + folder.path() +
                  "\r\nMask=*.txt\r\nCase=1\r\nMulti=1\r\n"
                  "FinSinText=\xEF\xF0\xE8\xE2\xE5\xF2\r\nRepSinText= ' abc ' \r\nPosSize=[10,20,710,520]\r\n"
                  "[FinMulText]\r\nCount=3\r\nItem0=one\r\nItem2=three\r\n"
                  "[RepMulText]\r\nCount=0\r\n");
  window::MainPresenter& p = w.presenter;
  EXPECT_EQ(p.folder(), folder.path());
  EXPECT_EQ(p.maskText(), "*.txt");
  EXPECT_THAT(p.names(), ElementsAre("a.txt"));
  // The count is taken again after the stored mask applies, so it counts one file, not two.
  EXPECT_EQ(w.view.countText, "Всего 1 файла(ов)");  // counted after the mask
  EXPECT_TRUE(p.caseChecked());
  EXPECT_TRUE(p.multilineChecked());
  EXPECT_EQ(w.view.multiLineShown, true);
  EXPECT_EQ(p.editFindText(), "\xEF\xF0\xE8\xE2\xE5\xF2");
  EXPECT_EQ(p.editReplaceText(), " abc ");
  EXPECT_EQ(p.memoFindText(), "one\r\nthree\r\n");
  EXPECT_EQ(p.memoReplaceText(), "");
  EXPECT_EQ(p.bounds(), (settings::Rect{10, 20, 710, 520}));
  EXPECT_TRUE(p.hasTextBuffer());
  EXPECT_THAT(w.view.boxes, IsEmpty());
}

// The loaded values go into the controls in order: the mode switch runs on
// the still empty one-line fields, and only then do the texts arrive.
TEST(Settings, TheModeSwitchAtLoadingCopiesTheOneLineFieldsBeforeTheirTexts) {
  // Multi=1 applies while the one-line fields are still empty. With no find list section, the find
  // memo keeps the empty text the switch copied, while the replace list overrides its memo.
  WindowFixture w(
      "[Option]\r\nMulti=1\r\nFinSinText=one\r\nRepSinText=two\r\n"
      "[RepMulText]\r\nCount=1\r\nItem0=listed\r\n");
  EXPECT_TRUE(w.presenter.multilineChecked());
  EXPECT_EQ(w.presenter.memoFindText(), "");  // no list section: what the switch copied
  EXPECT_EQ(w.presenter.memoReplaceText(), "listed\r\n");
  EXPECT_EQ(w.presenter.editFindText(), "one");
  EXPECT_EQ(w.presenter.editReplaceText(), "two");
}

// The override makes the stored folder fail. The start-up folder stays, no error box appears, and
// the mask, the case box and the bounds still load.
TEST(Settings, AStoredFolderThatCannotBeEnteredCountsAsMissingAndTheRestStillApplies) {
  TempFolder locked;
  locked.createFile("a.c");
  const std::string lockedPath = locked.path();
  WindowFixture w("[Option]\r\nDir=" + lockedPath + "\r\nMask=*.c\r\nCase=1\r\nPosSize=[30,40,830,640]\r\n",
                  {.readFolder = [&](const std::string& folder, std::string_view mask, bool withSubfolders,
                                     const platform::ListingWatch& watch) {
                    if (folder == lockedPath) throw platform::IoError(EACCES);
                    platform::FolderContents contents = platform::readFolder(folder, mask, watch);
                    if (!withSubfolders) contents.subfolders.clear();
                    return contents;
                  }});
  EXPECT_EQ(w.presenter.folder(), std::filesystem::current_path().string());  // the start-up folder stayed
  EXPECT_EQ(w.presenter.maskText(), "*.c");
  EXPECT_TRUE(w.presenter.caseChecked());
  EXPECT_EQ(w.presenter.bounds(), (settings::Rect{30, 40, 830, 640}));
  EXPECT_TRUE(w.presenter.hasTextBuffer());
  EXPECT_THAT(w.view.boxes, IsEmpty());
}

TEST(Settings, ClosingSavesWhatTheNextStartLoads) {
  TempFolder folder;
  folder.createFile("x.txt");
  std::string ini;
  {
    WindowFixture w;
    // The fixture's own settings file, which the later presenter loads again.
    ini = w.settingsPath;
    w.presenter.setFolder(folder.path());
    w.presenter.setMaskText("*.txt;*.log");
    w.view.type(ControlId::Edit_Find, cp1251("найти"));
    w.view.click(ControlId::CBox_Multiline);
    w.view.type(ControlId::Memo_Replace, "a\r\nb");
    w.presenter.setBounds({30, 40, 830, 640});
    // The close button saves the settings before the window closes.
    w.view.click(ControlId::But_Cancel);
    EXPECT_TRUE(w.view.closed);
    EXPECT_THAT(w.view.boxes, IsEmpty());
    EXPECT_THAT(readFile(ini), HasSubstr("Mask=*.txt;*.log\r\n"));
    // Loaded again into a window of its own.
    RecordingView again;
    // The new presenter reads the file only in create().
    window::MainPresenter next(again, ini);
    next.create();
    EXPECT_EQ(next.folder(), folder.path());
    EXPECT_EQ(next.maskText(), "*.txt;*.log");
    EXPECT_TRUE(next.multilineChecked());
    EXPECT_EQ(next.editFindText(), cp1251("найти"));
    // The find memo got the one-line text at the mode switch, and saving it as a list item adds
    // the CR LF.
    EXPECT_EQ(next.memoFindText(), cp1251("найти") + "\r\n");  // copied at the mode switch, saved as a line
    EXPECT_EQ(next.memoReplaceText(), "a\r\nb\r\n");
    EXPECT_EQ(next.bounds(), (settings::Rect{30, 40, 830, 640}));
  }
}

// While the window is maximized, currentSettings carries no bounds. Saving then keeps the PosSize
// already stored and writes the other options.
TEST(Settings, AMaximizedWindowKeepsTheStoredBoundsAtClosing) {
  WindowFixture w("[Option]\r\nPosSize=[1,2,603,404]\r\n");
  w.presenter.setBounds({30, 40, 830, 640});  // moved since the last save, then maximized
  w.view.maximized = true;
  w.view.type(ControlId::Edit_Find, "saved");
  EXPECT_FALSE(w.presenter.currentSettings().bounds);
  ASSERT_TRUE(w.presenter.closeRequested());
  const std::string saved = readFile(w.settingsPath);
  EXPECT_THAT(saved, HasSubstr("PosSize=[1,2,603,404]\r\n"));
  EXPECT_THAT(saved, HasSubstr("FinSinText=saved\r\n"));  // the rest was saved
}

// The settings path's folder is a plain file, so writing fails. Escape still closes the window,
// and one error box names the path.
TEST(Settings, AnUnwritableSettingsFileIsReportedOnceAndTheWindowStillCloses) {
  TempFolder dir;
  const std::string blocker = dir.createFile("not-a-folder");
  RecordingView view;
  window::MainPresenter presenter(view, blocker + "/Parloven.ini");  // its folder is a file
  // Links the view back to this presenter, so the view's events reach it.
  view.presenter = &presenter;
  presenter.create();
  EXPECT_TRUE(presenter.windowKey(Key::Escape, {}));
  EXPECT_TRUE(view.closed);
  EXPECT_THAT(view.boxes, ElementsAre(Box{Box::Error, "Parloven  ver 1.4",
                                          "Unable to write to " + blocker + "/Parloven.ini."}));
}

// While busy, closing is refused and nothing is written. Once the flag clears, the same click
// closes the window and creates the file.
TEST(Settings, NoCloseWhileARunWorks) {
  WindowFixture w;
  w.presenter.setBusy(true);
  EXPECT_FALSE(w.presenter.closeRequested());
  w.view.click(ControlId::But_Cancel);
  EXPECT_FALSE(w.view.closed);
  EXPECT_FALSE(std::filesystem::exists(w.settingsPath));
  w.presenter.setBusy(false);
  w.view.click(ControlId::But_Cancel);
  EXPECT_TRUE(w.view.closed);
  EXPECT_TRUE(std::filesystem::exists(w.settingsPath));
}

// --- The bounds --------------------------------------------------------------

TEST(Bounds, StoredBoundsKeepTheMinimumSizeAndAreCutToTheDesktopPlusTheFrame) {
  // The position is the stored left and top. The client is the stored size, raised to the outer
  // minimum of 600 x 280 and less the frame: 620 x 320 gives 612 x 293. The client is then cut to
  // the desktop plus the frame, 1920 + 8 and 1080 + 27. Far off the screen, the size is taken from
  // the difference of the edges, 1000 x 500. The minimum wins over a small desktop, and with no
  // desktop known nothing is cut.
  const struct {
    const char* what;
    settings::Rect stored;
    std::optional<window::Size> desktop;
    window::Point position;
    window::Size client;
  } cases[] = {
      {"as stored", {10, 20, 630, 340}, window::Size{1920, 1080}, {10, 20}, {612, 293}},
      {"raised to the minimum of 600 x 280", {10, 20, 30, 40}, window::Size{1920, 1080}, {10, 20}, {592, 253}},
      {"larger than the desktop: the desktop plus the frame",
       {0, 0, 100000, 90000},
       window::Size{1920, 1080},
       {0, 0},
       {1928, 1107}},
      {"left of and above the screen: kept there",
       {-500, -300, 300, 200},
       window::Size{1920, 1080},
       {-500, -300},
       {792, 473}},
      {"far off the screen",
       {-2000000000, 2000000000, -1999999000, 2000000500},
       window::Size{1920, 1080},
       {-2000000000, 2000000000},
       {992, 473}},
      {"a desktop narrower than the minimum: the minimum holds",
       {0, 0, 2000, 2000},
       window::Size{400, 200},
       {0, 0},
       {592, 253}},
      {"no desktop known: no cut", {0, 0, 100000, 90000}, std::nullopt, {0, 0}, {99992, 89973}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WindowFixture w;
    w.view.desktop = c.desktop;
    w.presenter.setBounds(c.stored);
    EXPECT_EQ(w.view.position, c.position);
    EXPECT_EQ(w.view.client, c.client);
  }
}

TEST(Bounds, TheOuterBoundsArePositionPlusClientPlusTheDesignedFrame) {
  WindowFixture w;
  w.view.position = {10, 20};
  w.view.client = {700, 500};
  // right = 10 + 700 + 8 = 718, bottom = 20 + 500 + 27 = 547.
  EXPECT_EQ(w.presenter.bounds(), (settings::Rect{10, 20, 718, 547}));
}

// --- The mode switch -------------------------------------------------------

TEST(ModeSwitch, TickingCopiesTheOneLineTextsIntoTheMemosWhole) {
  // The memos are replaced whole; the old memo text is lost, and no CR LF is added.
  WindowFixture w;
  w.view.fields[ControlId::Memo_Find] = "old\r\nmemo";
  w.view.type(ControlId::Edit_Find, "abc");
  w.view.type(ControlId::Edit_Replace, "xyz");
  w.view.click(ControlId::CBox_Multiline);
  EXPECT_EQ(w.view.multiLineShown, true);
  EXPECT_EQ(w.presenter.memoFindText(), "abc");
  EXPECT_EQ(w.presenter.memoReplaceText(), "xyz");
}

// Unticking copies only the first line of each memo into its one-line field and leaves the memos
// untouched.
TEST(ModeSwitch, UntickingTakesOnlyTheFirstLineAndLeavesTheMemos) {
  WindowFixture w;
  w.view.click(ControlId::CBox_Multiline);
  w.view.type(ControlId::Memo_Find, "first\r\nsecond");
  w.view.type(ControlId::Memo_Replace, "");
  w.view.type(ControlId::Edit_Replace, "stale");
  w.view.click(ControlId::CBox_Multiline);
  EXPECT_EQ(w.view.multiLineShown, false);
  EXPECT_EQ(w.presenter.editFindText(), "first");
  EXPECT_EQ(w.presenter.editReplaceText(), "");  // an empty memo gives the empty text
  EXPECT_EQ(w.presenter.memoFindText(), "first\r\nsecond");

  // The first line is cut at 4096 characters.
  w.view.click(ControlId::CBox_Multiline);
  // A first line of 5000 characters becomes 4096 in the one-line field.
  w.view.type(ControlId::Memo_Find, std::string(5000, 'x') + "\r\ny");
  w.view.click(ControlId::CBox_Multiline);
  EXPECT_EQ(w.presenter.editFindText(), std::string(4096, 'x'));
}

// Setting the state the box already has leaves the one-line text alone. The memo setter turns a
// lone CR or a lone LF into CR LF and keeps an existing CR LF as it is.
TEST(ModeSwitch, SettingTheSameStateRunsNoSwitchAndMemoTextsKeepTheirLinesWithCrLf) {
  WindowFixture w;
  w.view.type(ControlId::Edit_Find, "one-line");
  w.presenter.setMultilineChecked(false);  // already so
  EXPECT_EQ(w.presenter.editFindText(), "one-line");
  w.presenter.setMemoReplaceText("a\rb\nc\r\n");
  EXPECT_EQ(w.presenter.memoReplaceText(), "a\r\nb\r\nc\r\n");
}

// --- Keys and buttons --------------------------------------------------------

TEST(Keys, EscWithoutShiftCtrlOrAltPressesCloseWhichSavesTheSettings) {
  // Unlike opensLink, Meta and the other keyboard group do not stop Escape here. Shift, Ctrl or
  // Alt do. Closing writes the settings file, so whether the file exists shows whether the window
  // closed.
  const struct {
    const char* what;
    Key key;
    Modifiers modifiers;
    bool closes;
  } cases[] = {
      {"Esc", Key::Escape, {}, true},
      {"Meta+Esc", Key::Escape, {.meta = true}, true},
      {"Esc in another keyboard group", Key::Escape, {.other = true}, true},
      {"Shift+Esc", Key::Escape, {.shift = true}, false},
      {"Ctrl+Esc", Key::Escape, {.control = true}, false},
      {"Alt+Esc", Key::Escape, {.alt = true}, false},
      {"Enter", Key::Enter, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WindowFixture w;
    EXPECT_EQ(w.presenter.windowKey(c.key, c.modifiers), c.closes);
    EXPECT_EQ(w.view.closed, c.closes);
    EXPECT_EQ(std::filesystem::exists(w.settingsPath), c.closes);
  }
}

// Only the first showing moves the focus to the folder list. A later showing leaves the focus
// where the user put it.
TEST(Keys, TheFolderListTakesTheFocusWhenTheWindowFirstShows) {
  WindowFixture w;
  w.view.focused.reset();
  w.presenter.shown();
  EXPECT_EQ(w.view.focused, ControlId::DLBox);
  w.view.focused = ControlId::Edit_Find;
  w.presenter.shown();  // shown again: the focus stays where it is
  EXPECT_EQ(w.view.focused, ControlId::Edit_Find);
}

// One click shows the help window once and leaves the main window open.
TEST(Buttons, HelpShowsTheHelpWindow) {
  WindowFixture w;
  w.view.click(ControlId::But_Help);
  EXPECT_EQ(w.view.helpShown, 1);
  EXPECT_FALSE(w.view.closed);
}

}  // namespace
