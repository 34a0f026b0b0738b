/*
 * Checks how SettingsFile turns its INI-style text file into a Settings value and back. It covers
 * the defaults when no file exists, the reading rules for the [Option], [FinMulText] and
 * [RepMulText] sections, and values that stay absent when a rule rejects them. It also checks the
 * CRLF layout that saving writes, that a rewrite keeps lines it does not own, and that an
 * unwritable file or folder stops the save. Each test gets a fresh fixture, so every test works on
 * its own Parloven.ini inside a new temporary folder, and only that file's contents link one load
 * or save to the next.
 */
#include "settings/SettingsFile.h"

#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

#ifdef _WIN32
// Folders are never made read-only here, so the folder cases of the unwritable-save test are
// skipped rather than expected to fail.
constexpr bool kFoldersCanBeReadOnly = false;
#else
constexpr bool kFoldersCanBeReadOnly = true;
#endif

using settings::Rect;
using settings::Settings;
using settings::SettingsFile;
using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;

class SettingsFileTest : public ::testing::Test {
protected:
  // Members are built in declaration order: folder first, then path from it, then file from path;
  // moving one of these lines would read a member that is not yet built.
  TempFolder folder;
  std::string path = folder.at("Parloven.ini");
  SettingsFile file{path};
};

// Loading a file that is missing must not create it, and must give exactly a default-built
// Settings.
TEST_F(SettingsFileTest, WithoutAFileTheDefaultsApply) {
  const Settings loaded = file.load();
  EXPECT_EQ(loaded.folder, std::nullopt);
  EXPECT_EQ(loaded.maskText, "*.*");
  EXPECT_FALSE(loaded.caseChecked);
  EXPECT_FALSE(loaded.multilineChecked);
  EXPECT_EQ(loaded.editFindText, "");
  EXPECT_EQ(loaded.editReplaceText, "");
  EXPECT_EQ(loaded.memoFindText, std::nullopt);
  EXPECT_EQ(loaded.memoReplaceText, std::nullopt);
  // The default window bounds, which later tests expect whenever PosSize gives nothing usable.
  EXPECT_EQ(loaded.bounds, (Rect{200, 200, 800, 600}));
  EXPECT_EQ(loaded, Settings{});
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SettingsFileTest, LoadsEveryValue) {
  const std::string dir = folder.at("texts");
  std::filesystem::create_directory(dir);
  // PosSize opens with '(' and closes with '}', and still loads as four numbers, so the loader
  // does not require the brackets to match. RepSinText keeps its surrounding spaces in the file
  // but loads trimmed.
  writeFile(path,
            "[Option]\r\nDir=" + dir +
                "\r\nMask=*.txt;*.htm\r\nCase=1\r\nMulti=1\r\nFinSinText=\xEA\xEE\xF2\r\nRepSinText= abc \r\n"
                "PosSize=(10, 20, 630, 340}\r\n"
                "[FinMulText]\r\nCount=3\r\nItem0=\xEA\xEE\r\nItem2=two\r\n"
                "[RepMulText]\r\nCount=1\r\nItem0=\xFF\xFF\r\n");
  const Settings loaded = file.load();
  EXPECT_EQ(loaded.folder, dir);
  EXPECT_EQ(loaded.maskText, "*.txt;*.htm");  // longer than 8 characters, kept whole
  EXPECT_TRUE(loaded.caseChecked);
  EXPECT_TRUE(loaded.multilineChecked);
  EXPECT_EQ(loaded.editFindText, "\xEA\xEE\xF2");
  EXPECT_EQ(loaded.editReplaceText, "abc");
  // Items are gathered by index up to Count, and each present one is followed by CRLF; the missing
  // Item1 adds no blank line.
  EXPECT_EQ(loaded.memoFindText, "\xEA\xEE\r\ntwo\r\n");  // Count 3, two items present
  EXPECT_EQ(loaded.memoReplaceText, "");                  // a line of two bytes 255 does not come back
  EXPECT_EQ(loaded.bounds, (Rect{10, 20, 630, 340}));
}

// What a rule leaves alone has no value: the window's control keeps what it holds.
TEST_F(SettingsFileTest, WhatTheRulesLeaveAloneHasNoValue) {
  writeFile(folder.at("plain"), "x");
  struct Case {
    const char* what;
    std::string contents;
    std::optional<std::string> folder, memoFind, memoReplace;
  };
  const Case cases[] = {
      {"a folder that is gone, a list without Count",
       "[Option]\r\nDir=" + folder.at("gone") + "\r\n[RepMulText]\r\nItem0=no count\r\n",
       {},
       {},
       {}},
      {"a Dir through a file is never a folder",
       "[Option]\r\nDir=" + folder.at("plain/sub") + "\r\n",
       {},
       {},
       {}},
      {"an empty Dir, a negative Count",
       "[Option]\r\nDir=\r\n[FinMulText]\r\nCount=-1\r\nItem0=x\r\n",
       {},
       {},
       {}},
      {"an unreadable Count is missing too, Count 0 is an empty memo",
       "[FinMulText]\r\nCount=two\r\nItem0=x\r\n[RepMulText]\r\nCount=0\r\n",
       {},
       {},
       ""},
  };
  // The same SettingsFile is reused while the file is rewritten for each case, so load reads the
  // disk afresh on every call.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(path, c.contents);
    const Settings loaded = file.load();
    EXPECT_EQ(loaded.folder, c.folder);
    EXPECT_EQ(loaded.memoFindText, c.memoFind);
    EXPECT_EQ(loaded.memoReplaceText, c.memoReplace);
  }
}

TEST_F(SettingsFileTest, StoredBoundsAreReadByTheRectangleRule) {
  struct Case {
    std::string contents;
    Rect bounds;
  };
  // The numbers are taken one at a time, each one followed by a comma except the last, which ends
  // at a bracket. For "[5,6]" the 5 is kept as left, the 6 stops the reading, and top, width and
  // height stay at their defaults. For "[7]" nothing is kept.
  const Case cases[] = {
      {"[Option]\r\nPosSize=(10, 20, 30, 40)\r\n", {10, 20, 30, 40}},  // the window raises the size
      {"[Option]\r\nPosSize=[5,6]\r\n", {5, 200, 800, 600}},           // no comma after the 6
      {"[Option]\r\nPosSize=[7]\r\n", {200, 200, 800, 600}},
      {"[Option]\r\nPosSize=\r\n", {200, 200, 800, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents);
    writeFile(path, c.contents);
    EXPECT_EQ(file.load().bounds, c.bounds);
  }
}

// Count is the largest 32-bit int, but only Item0 and Item7 exist, so the memo holds just those
// two lines, each ending in CRLF.
TEST_F(SettingsFileTest, AHugeCountLoadsOnlyThePresentItems) {
  writeFile(path, "[FinMulText]\r\nCount=2147483647\r\nItem0=a\r\nItem7=b\r\n");
  EXPECT_EQ(file.load().memoFindText, "a\r\nb\r\n");
}

// Checks the written layout: booleans as 1 or 0, one-line texts stored byte for byte with their
// spaces, and PosSize in square brackets without spaces. The memo "a\r\nb" is split at CRLF into
// Count=2 with Item0 and Item1, and an empty memo becomes Count=0 with no items.
TEST_F(SettingsFileTest, SavesEveryValueInTheFileFormat) {
  file.save(Settings{.folder = "/data/\xD1\x82\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82",  // the folder's own bytes
                     .maskText = "*.txt",
                     .caseChecked = true,
                     .multilineChecked = false,
                     .editFindText = " abc ",
                     .editReplaceText = "\xC0\xC1",
                     .memoFindText = "a\r\nb",
                     .memoReplaceText = "",
                     .bounds = Rect{-8, 10, 900, 700}});
  EXPECT_EQ(
      readFile(path),
      "[Option]\r\nDir=/data/\xD1\x82\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82\r\nMask=*.txt\r\nCase=1\r\nMulti=0\r\n"
      "FinSinText= abc \r\nRepSinText=\xC0\xC1\r\nPosSize=[-8,10,900,700]\r\n"
      "[FinMulText]\r\nCount=2\r\nItem0=a\r\nItem1=b\r\n"
      "[RepMulText]\r\nCount=0\r\n");
}

// A round trip changes values by the reading rules: " abc " loads as "abc", the single quotes
// around 'quoted' are dropped, and "a\r\nb" comes back as "a\r\nb\r\n".
TEST_F(SettingsFileTest, SavedValuesLoadBackWithTheReadingRules) {
  const Settings saved{.folder = folder.path(),
                       .maskText = "*.*",
                       .multilineChecked = true,
                       .editFindText = " abc ",
                       .editReplaceText = "'quoted'",
                       .memoFindText = "a\r\nb",
                       .memoReplaceText = "",
                       .bounds = Rect{300, 250, 1000, 750}};
  file.save(saved);

  const Settings loaded = file.load();
  EXPECT_EQ(loaded.folder, folder.path());
  EXPECT_TRUE(loaded.multilineChecked);
  EXPECT_EQ(loaded.editFindText, "abc");
  EXPECT_EQ(loaded.editReplaceText, "quoted");
  EXPECT_EQ(loaded.memoFindText, "a\r\nb\r\n");
  EXPECT_EQ(loaded.memoReplaceText, "");  // saved empty as Count 0, loads empty
  EXPECT_EQ(loaded.bounds, saved.bounds);
}

// The file starts with a comment line and holds an unknown key, an unknown section, and a
// four-item list that saving must shrink to one.
TEST_F(SettingsFileTest, SavingAgainReplacesTheListsAndKeepsOtherLines) {
  writeFile(path,
            "; my notes\r\n[Option]\r\nMask=*.c\r\nExtra=kept\r\n"
            "[FinMulText]\r\nCount=4\r\nItem0=1\r\nItem1=2\r\nItem2=3\r\nItem3=4\r\n[Other]\r\nx=y\r\n");
  file.save(Settings{.folder = "/start", .memoFindText = "only\r\n", .memoReplaceText = ""});
  const std::string after = readFile(path);
  EXPECT_EQ(after.substr(0, 12), "; my notes\r\n");
  EXPECT_NE(after.find("Extra=kept\r\n"), std::string::npos);
  EXPECT_NE(after.find("[Other]\r\nx=y\r\n"), std::string::npos);
  // "only\r\n" is saved as a single item, so its trailing CRLF does not add an empty Item1.
  EXPECT_NE(after.find("[FinMulText]\r\nCount=1\r\nItem0=only\r\n"), std::string::npos);
  EXPECT_EQ(after.find("Item1"), std::string::npos);
  // The stored mask is overwritten with the mask this Settings carries, its default.
  EXPECT_EQ(after.find("Mask=*.c"), std::string::npos);
}

// A maximized window saves no bounds; a value without a folder or a memo
// text leaves those as stored, too.
TEST_F(SettingsFileTest, ValuesLeftOutKeepWhatTheFileStores) {
  writeFile(path, "[Option]\r\nDir=/kept\r\nPosSize=[1,2,603,404]\r\n[RepMulText]\r\nCount=1\r\nItem0=kept\r\n");
  // folder and bounds are nullopt and memoReplaceText is left unset, so their keys and the
  // [RepMulText] list must stay as the file has them.
  Settings maximized{.folder = std::nullopt, .maskText = "*.new", .memoFindText = "new", .bounds = std::nullopt};
  file.save(maximized);
  const std::string after = readFile(path);
  EXPECT_NE(after.find("Dir=/kept\r\n"), std::string::npos);
  EXPECT_NE(after.find("PosSize=[1,2,603,404]\r\n"), std::string::npos);
  EXPECT_NE(after.find("[RepMulText]\r\nCount=1\r\nItem0=kept\r\n"), std::string::npos);
  EXPECT_NE(after.find("Mask=*.new\r\n"), std::string::npos);
  EXPECT_NE(after.find("[FinMulText]\r\nCount=1\r\nItem0=new\r\n"), std::string::npos);
  // The bounds kept in the file are the ones that load back.
  EXPECT_EQ(file.load().bounds, (Rect{1, 2, 603, 404}));

  // Without a stored value, a maximized window leaves the default to loading.
  ::unlink(path.c_str());
  // With no file at all, saving without bounds writes no PosSize, so loading falls back to the
  // default rectangle.
  file.save(maximized);
  EXPECT_EQ(readFile(path).find("PosSize"), std::string::npos);
  EXPECT_EQ(file.load().bounds, (Rect{200, 200, 800, 600}));
}

// A file or folder we may not write stops the save with "Unable to write to
// <file>" and writes nothing: an old file keeps every old value, a missing
// one is not made, and no scratch file is left beside it.
TEST_F(SettingsFileTest, AnUnwritableFileOrFolderStopsTheSaveAndWritesNothing) {
  struct Case {
    const char* what;
    std::optional<std::string> old;  // the file's contents before; none: no file
    const char* readOnly;            // "file" or "folder"
  };
  const Case cases[] = {
      {"a read-only file", "[Option]\r\nMask=*.old\r\nRepSinText=old\r\n", "file"},
      {"a read-only folder with the file in it", "[Option]\r\nMask=*.old\r\nRepSinText=old\r\n", "folder"},
      {"a read-only folder without the file", std::nullopt, "folder"},
  };
  const Settings changed{.folder = "/new",
                         .maskText = "*.pas",
                         .caseChecked = true,
                         .multilineChecked = true,
                         .editFindText = "f",
                         .editReplaceText = "r",
                         .memoFindText = "x",
                         .memoReplaceText = "y",
                         .bounds = Rect{1, 2, 3, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Windows takes no read-only folder: it ignores the attribute on folders.
    if (!kFoldersCanBeReadOnly && std::string(c.readOnly) == "folder") continue;
    ::unlink(path.c_str());
    if (c.old) writeFile(path, *c.old);
    // 0444 takes write permission off the file. 0555 takes it off the folder, which forbids
    // creating or replacing entries in it.
    const std::string locked = std::string(c.readOnly) == "file" ? path : folder.path();
    ASSERT_EQ(::chmod(locked.c_str(), std::string(c.readOnly) == "file" ? 0444 : 0555), 0);
    try {
      file.save(changed);
      // ADD_FAILURE does not leave the loop body early, so the permissions are still restored
      // below even when no exception comes.
      ADD_FAILURE() << "no error";
    } catch (const settings::WriteError& e) {
      EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
    // Write permission is restored before the checks, so the next case can delete and rewrite the
    // file.
    ASSERT_EQ(::chmod(locked.c_str(), std::string(c.readOnly) == "file" ? 0644 : 0755), 0);
    if (c.old) {
      EXPECT_EQ(readFile(path), *c.old);
      // The folder holds only the settings file: the failed save left no extra file beside it.
      EXPECT_EQ(folder.entries(), (std::vector<std::string>{"Parloven.ini"}));
    } else {
      EXPECT_FALSE(std::filesystem::exists(path));
      EXPECT_TRUE(folder.entries().empty());
    }
  }
}

// Saving a one-line value that holds a line break must not let the text after the break become a
// line of its own that overrides Mask. Loading brings back only the part before the break.
TEST_F(SettingsFileTest, ALineBreakInAOneLineValueKeepsTheFileIntact) {
  file.save(Settings{.folder = "/start", .maskText = "*.txt", .editFindText = "first\r\n[Option]\r\nMask=evil"});
  const Settings loaded = file.load();
  EXPECT_EQ(loaded.editFindText, "first");
  EXPECT_EQ(loaded.maskText, "*.txt");
}

// The file name replaces the last path component. A root path gives "/Parloven.ini", and a bare
// name with no slash gives a bare file name.
TEST(SettingsFilePath, LiesNextToTheExecutable) {
  EXPECT_EQ(settings::settingsFilePath("/opt/parloven/bin/parloven"), "/opt/parloven/bin/Parloven.ini");
  EXPECT_EQ(settings::settingsFilePath("/parloven"), "/Parloven.ini");
  EXPECT_EQ(settings::settingsFilePath("parloven"), "Parloven.ini");
}

}  // namespace
