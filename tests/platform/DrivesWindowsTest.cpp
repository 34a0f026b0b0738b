#include "platform/Drives.h"
#include "platform/FolderListing.h"
#include "platform/WideText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <windows.h>

namespace platform {
namespace {

// The drive letters, each as "X:\", in order, agree with the system's other
// account of them (GetLogicalDrives, one bit per letter), and the drive of
// the Windows folder is among them.
TEST(ListDrives, GivesEveryDriveLetterAsItsRoot) {
  const std::vector<Drive> drives = listDrives();
  std::vector<std::string> expected;
  const DWORD letters = GetLogicalDrives();
  for (int i = 0; i < 26; ++i)
    if (letters & (1u << i)) expected.push_back(std::string(1, static_cast<char>('A' + i)) + ":\\");
  std::vector<std::string> roots;
  for (const Drive& d : drives) roots.push_back(d.mountPath);
  EXPECT_EQ(roots, expected);

  wchar_t windowsFolder[MAX_PATH] = {};
  ASSERT_GT(GetWindowsDirectoryW(windowsFolder, MAX_PATH), 2u);
  const int system = driveOfPath(drives, fromWide(windowsFolder));
  ASSERT_GE(system, 0);
  EXPECT_THAT(listSubfolders(drives[static_cast<std::size_t>(system)].mountPath),
              ::testing::Contains(::testing::Truly(
                  [&](const std::string& name) { return compareNamesIgnoringCase(name, "windows") == 0; })));
}

// A fixed drive shows its volume label; any other kind shows none, as its
// medium is not asked while the drives are listed.
TEST(ListDrives, OnlyFixedDrivesShowTheirLabels) {
  for (const Drive& d : listDrives()) {
    const std::wstring root = toWide(d.mountPath);
    if (GetDriveTypeW(root.c_str()) == DRIVE_FIXED) {
      wchar_t label[MAX_PATH + 1] = {};
      GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0);
      EXPECT_EQ(d.label, fromWide(label)) << d.mountPath;
    } else {
      EXPECT_EQ(d.label, "") << d.mountPath;
    }
  }
}

TEST(DriveOfPath, TheDriveOfTheLetterCaseIgnored) {
  const std::vector<Drive> drives = {{"A:\\", ""}, {"C:\\", "System"}, {"D:\\", "Data"}};
  const struct {
    const char* path;
    int drive;
  } cases[] = {
      {"C:\\", 1},
      {"C:\\Texts\\a.txt", 1},
      {"c:\\texts", 1},
      {"c:/texts", 1},
      {"C:", 1},
      {"C:relative", 1},
      {"d:\\", 2},
      {"a:\\x", 0},
      {"E:\\Texts", -1},                 // no such drive listed
      {"\\\\server\\share\\a.txt", -1},  // a UNC path lies on no drive letter
      {"\\\\?\\C:\\a.txt", -1},
      {"\\Texts", -1},
      {"Texts", -1},
      {"1:\\", -1},
      {"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(driveOfPath(drives, c.path), c.drive) << c.path;
}

}  // namespace
}  // namespace platform
