#include "settings/SettingsFile.h"

#include "platform/IoError.h"
#include "tests/settings/FakeSettingsHost.h"
#include "tests/settings/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

using settings::Rect;
using settings::SettingsFile;
using testing::ElementsAre;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

using FakeHost = testing_support::FakeSettingsHost;

class SettingsFileTest : public ::testing::Test {
protected:
  TempFolder folder;
  std::string path = folder.file("Parloven.ini");
  SettingsFile file{path};
};

TEST_F(SettingsFileTest, WithoutAFileTheDefaultsApply) {
  FakeHost host;
  file.load(host);
  EXPECT_THAT(host.calls, ElementsAre("setMaskText", "setCaseChecked", "setMultilineChecked", "setEditFindText",
                                      "setEditReplaceText", "setBounds"));
  EXPECT_EQ(host.folderPath, "/start");
  EXPECT_EQ(host.mask, "*.*");
  EXPECT_FALSE(host.caseOn);
  EXPECT_FALSE(host.multiOn);
  EXPECT_EQ(host.editFind, "");
  EXPECT_EQ(host.editReplace, "");
  EXPECT_EQ(host.rect, (Rect{200, 200, 800, 600}));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SettingsFileTest, LoadsEverythingInOrder) {
  const std::string dir = folder.file("texts");
  std::filesystem::create_directory(dir);
  writeFile(path, "[Option]\r\nDir=" + dir +
                      "\r\nMask=*.txt;*.htm\r\nCase=1\r\nMulti=1\r\nFinSinText=\xEA\xEE\xF2\r\nRepSinText= abc \r\n"
                      "PosSize=(10, 20, 630, 340}\r\n"
                      "[FinMulText]\r\nCount=3\r\nItem0=\xEA\xEE\r\nItem2=two\r\n"
                      "[RepMulText]\r\nCount=1\r\nItem0=\xFF\xFF\r\n");
  FakeHost host;
  file.load(host);
  EXPECT_THAT(host.calls, ElementsAre("setFolder", "setMaskText", "setCaseChecked", "setMultilineChecked",
                                      "setEditFindText", "setEditReplaceText", "setMemoFindText",
                                      "setMemoReplaceText", "setBounds"));
  EXPECT_EQ(host.folderPath, dir);
  EXPECT_EQ(host.mask, "*.txt;*.htm");  // longer than 8 characters, kept whole
  EXPECT_TRUE(host.caseOn);
  EXPECT_TRUE(host.multiOn);
  EXPECT_EQ(host.editFind, "\xEA\xEE\xF2");
  EXPECT_EQ(host.editReplace, "abc");
  EXPECT_EQ(host.memoFind, "\xEA\xEE\r\ntwo\r\n");  // Count 3, two items present
  EXPECT_EQ(host.memoReplace, "");                  // a line of two bytes 255 does not come back
  EXPECT_EQ(host.rect, (Rect{10, 20, 630, 340}));
}

TEST_F(SettingsFileTest, MissingListSectionsAndFolderLeaveTheWindowAsItIs) {
  writeFile(path, "[Option]\r\nDir=" + folder.file("gone") + "\r\nMulti=1\r\nFinSinText=one\r\nPosSize=[5,6]\r\n"
                  "[RepMulText]\r\nItem0=no count\r\n");
  FakeHost host;
  host.editReplace = "kept";
  file.load(host);
  EXPECT_EQ(host.folderPath, "/start");
  // The mode switch ran while the one-line fields were still as before loading.
  EXPECT_EQ(host.memoFind, "");
  EXPECT_EQ(host.memoReplace, "kept");
  EXPECT_EQ(host.editFind, "one");
  EXPECT_EQ(host.rect, (Rect{5, 200, 800, 600}));  // [5,6]: Left 5, the rest default
}

TEST_F(SettingsFileTest, SmallStoredBoundsAreRaisedByTheWindow) {
  writeFile(path, "[Option]\r\nPosSize=(10, 20, 30, 40)\r\n");
  FakeHost host;
  file.load(host);
  EXPECT_EQ(host.rect, (Rect{10, 20, 610, 300}));
}

TEST_F(SettingsFileTest, AFolderThatCannotBeEnteredCountsAsMissing) {
  writeFile(path, "[Option]\r\nDir=" + folder.path() + "\r\nMask=*.c\r\nCase=1\r\n");
  FakeHost host;
  host.folderThrows = true;
  EXPECT_NO_THROW(file.load(host));
  EXPECT_EQ(host.folderPath, "/start");
  EXPECT_EQ(host.mask, "*.c");
  EXPECT_TRUE(host.caseOn);
  EXPECT_EQ(host.calls.back(), "setBounds");  // the rest of the loading ran
}

TEST_F(SettingsFileTest, ADirThroughAFileIsNeverEntered) {
  writeFile(folder.file("plain"), "x");
  writeFile(path, "[Option]\r\nDir=" + folder.file("plain/sub") + "\r\n");
  FakeHost host;
  file.load(host);
  EXPECT_EQ(host.calls.front(), "setMaskText");
  EXPECT_EQ(host.folderPath, "/start");
}

TEST_F(SettingsFileTest, AHugeCountLoadsOnlyThePresentItems) {
  writeFile(path, "[FinMulText]\r\nCount=2147483647\r\nItem0=a\r\nItem7=b\r\n");
  FakeHost host;
  file.load(host);
  EXPECT_EQ(host.memoFind, "a\r\nb\r\n");
}

TEST_F(SettingsFileTest, SavesEveryValueInTheFileFormat) {
  FakeHost host;
  host.folderPath = "/data/\xD1\x82\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82";  // the folder's own bytes
  host.mask = "*.txt";
  host.caseOn = true;
  host.multiOn = false;
  host.editFind = " abc ";
  host.editReplace = "\xC0\xC1";
  host.memoFind = "a\r\nb";
  host.memoReplace = "";
  host.rect = {-8, 10, 900, 700};
  file.save(host);
  EXPECT_EQ(readFile(path),
            "[Option]\r\nDir=/data/\xD1\x82\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82\r\nMask=*.txt\r\nCase=1\r\nMulti=0\r\n"
            "FinSinText= abc \r\nRepSinText=\xC0\xC1\r\nPosSize=[-8,10,900,700]\r\n"
            "[FinMulText]\r\nCount=2\r\nItem0=a\r\nItem1=b\r\n"
            "[RepMulText]\r\nCount=0\r\n");
}

TEST_F(SettingsFileTest, SavedValuesLoadBackWithTheReadingRules) {
  FakeHost saved;
  saved.folderPath = folder.path();
  saved.mask = "*.*";
  saved.multiOn = true;
  saved.editFind = " abc ";
  saved.editReplace = "'quoted'";
  saved.memoFind = "a\r\nb";
  saved.memoReplace = "";
  saved.rect = {300, 250, 1000, 750};
  file.save(saved);

  FakeHost loaded;
  loaded.memoReplace = "old";
  file.load(loaded);
  EXPECT_EQ(loaded.folderPath, folder.path());
  EXPECT_TRUE(loaded.multiOn);
  EXPECT_EQ(loaded.editFind, "abc");
  EXPECT_EQ(loaded.editReplace, "quoted");
  EXPECT_EQ(loaded.memoFind, "a\r\nb\r\n");
  EXPECT_EQ(loaded.memoReplace, "");  // saved empty as Count 0, loads empty
  EXPECT_EQ(loaded.rect, saved.rect);
}

TEST_F(SettingsFileTest, SavingAgainReplacesTheListsAndKeepsOtherLines) {
  writeFile(path, "; my notes\r\n[Option]\r\nMask=*.c\r\nExtra=kept\r\n"
                  "[FinMulText]\r\nCount=4\r\nItem0=1\r\nItem1=2\r\nItem2=3\r\nItem3=4\r\n[Other]\r\nx=y\r\n");
  FakeHost host;
  host.memoFind = "only\r\n";
  file.save(host);
  const std::string after = readFile(path);
  EXPECT_EQ(after.substr(0, 12), "; my notes\r\n");
  EXPECT_NE(after.find("Extra=kept\r\n"), std::string::npos);
  EXPECT_NE(after.find("[Other]\r\nx=y\r\n"), std::string::npos);
  EXPECT_NE(after.find("[FinMulText]\r\nCount=1\r\nItem0=only\r\n"), std::string::npos);
  EXPECT_EQ(after.find("Item1"), std::string::npos);
  EXPECT_EQ(after.find("Mask=*.c"), std::string::npos);
}

TEST_F(SettingsFileTest, AMaximizedWindowKeepsTheStoredBounds) {
  writeFile(path, "[Option]\r\nPosSize=[1,2,603,404]\r\n");
  FakeHost host;
  host.maximized = true;
  host.rect = {0, 0, 1920, 1080};
  file.save(host);
  FakeHost loaded;
  file.load(loaded);
  EXPECT_EQ(loaded.rect, (Rect{1, 2, 603, 404}));

  // Without a stored value, a maximized window leaves the default to loading.
  ::unlink(path.c_str());
  file.save(host);
  EXPECT_EQ(readFile(path).find("PosSize"), std::string::npos);
}

TEST_F(SettingsFileTest, AReadOnlyFileStopsTheSaveAndStaysAsItWas) {
  const std::string old = "[Option]\r\nMask=*.c\r\n";
  writeFile(path, old);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  FakeHost host;
  try {
    file.save(host);
    FAIL() << "no error";
  } catch (const settings::WriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
  }
  EXPECT_EQ(readFile(path), old);
}

TEST_F(SettingsFileTest, AReadOnlyFolderStopsTheSave) {
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  FakeHost host;
  EXPECT_THROW(
      {
        try {
          file.save(host);
        } catch (const settings::WriteError& e) {
          EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
          throw;
        }
      },
      settings::WriteError);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(folder.entries().empty());
}

// A host whose bounds(), read last, makes the file read-only during the save.
struct FileLockingHost : FakeHost {
  std::string lockPath;
  Rect bounds() const override {
    ::chmod(lockPath.c_str(), 0444);
    return FakeHost::bounds();
  }
};

TEST_F(SettingsFileTest, AFileMadeReadOnlyDuringTheSaveKeepsItsOldSettings) {
  writeFile(path, "[Option]\r\nMask=*.old\r\n");
  FileLockingHost host;
  host.lockPath = path;
  host.mask = "*.pas";
  EXPECT_THROW(file.save(host), settings::WriteError);
  EXPECT_EQ(readFile(path), "[Option]\r\nMask=*.old\r\n");
}

// A host whose memo text makes the folder read-only while the save runs:
// the save fails as a whole and the file keeps its old settings.
struct FolderLockingHost : FakeHost {
  std::string lockFolder;
  std::string memoFindText() const override {
    ::chmod(lockFolder.c_str(), 0555);
    return "x";
  }
};

TEST_F(SettingsFileTest, AFailedSaveWritesNothing) {
  writeFile(path, "[Option]\r\nRepSinText=old\r\n");
  FolderLockingHost host;
  host.lockFolder = folder.path();
  host.editReplace = "r";
  EXPECT_THROW(file.save(host), settings::WriteError);
  ::chmod(folder.path().c_str(), 0755);
  EXPECT_EQ(readFile(path), "[Option]\r\nRepSinText=old\r\n");
}

TEST_F(SettingsFileTest, ALineBreakInAOneLineValueKeepsTheFileIntact) {
  FakeHost host;
  host.editFind = "first\r\n[Option]\r\nMask=evil";
  host.mask = "*.txt";
  file.save(host);
  FakeHost loaded;
  file.load(loaded);
  EXPECT_EQ(loaded.editFind, "first");
  EXPECT_EQ(loaded.mask, "*.txt");
}

TEST(SettingsFilePath, LiesNextToTheExecutable) {
  EXPECT_EQ(settings::settingsFilePath("/opt/parloven/bin/parloven"), "/opt/parloven/bin/Parloven.ini");
  EXPECT_EQ(settings::settingsFilePath("/parloven"), "/Parloven.ini");
  EXPECT_EQ(settings::settingsFilePath("parloven"), "Parloven.ini");
}

} // namespace
