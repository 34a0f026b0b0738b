// Where the settings file lives on Windows: next to Parloven.exe when its
// folder can be written, in %APPDATA%\Parloven otherwise (a copy under
// Program Files run without administrator rights).

#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"

#include "platform/Folders.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include <windows.h>

namespace {

using settings::chooseSettingsLocation;
using settings::SettingsEnvironment;
using settings::SettingsLocation;
using settings::SettingsPlace;
using testsupport::TempFolder;

// An environment where only the folders in readOnly (written one way, as the
// choice asks about them) cannot be written.
SettingsEnvironment environment(std::string exe, std::optional<std::string> appData,
                                std::set<std::string> readOnly = {}) {
  SettingsEnvironment e;
  e.executablePath = std::move(exe);
  e.roamingAppData = std::move(appData);
  e.folderWritable = [readOnly = std::move(readOnly)](const std::string& folder) {
    return readOnly.count(folder) == 0;
  };
  return e;
}

TEST(SettingsLocationWindows, NextToTheExecutableOrInTheApplicationDataFolder) {
  using P = SettingsPlace;
  const std::string appData = "C:\\Users\\ann\\AppData\\Roaming";
  const std::string inAppData = appData + "\\Parloven\\Parloven.ini";
  const std::string programFiles = "C:\\Program Files\\Parloven";
  const struct {
    const char* what;
    SettingsEnvironment env;
    std::string path;
    SettingsPlace place;
  } cases[] = {
      {"a folder we can write", environment("D:\\Tools\\Parloven\\Parloven.exe", appData),
       "D:\\Tools\\Parloven\\Parloven.ini", P::NextToExecutable},
      {"under Program Files, not writable", environment(programFiles + "\\Parloven.exe", appData, {programFiles}),
       inAppData, P::ReadOnlyFolder},
      {"under Program Files, writable (run as administrator)",
       environment(programFiles + "\\Parloven.exe", appData), programFiles + "\\Parloven.ini",
       P::NextToExecutable},
      {"the folder asked about is written one way",
       environment("c:/Program Files\\\\Parloven/./Parloven.exe", appData, {programFiles}), inAppData,
       P::ReadOnlyFolder},
      {"application-data folder given with '/' and a trailing separator",
       environment(programFiles + "\\Parloven.exe", "C:/Users/ann/AppData/Roaming/", {programFiles}), inAppData,
       P::ReadOnlyFolder},
      {"a drive root that cannot be written", environment("E:\\Parloven.exe", appData, {"E:\\"}), inAppData,
       P::ReadOnlyFolder},
      {"a share that cannot be written",
       environment("\\\\srv\\apps\\Parloven\\Parloven.exe", appData, {"\\\\srv\\apps\\Parloven"}), inAppData,
       P::ReadOnlyFolder},
      {"no application-data folder: next to the executable",
       environment(programFiles + "\\Parloven.exe", std::nullopt, {programFiles}),
       programFiles + "\\Parloven.ini", P::NextToExecutable},
      {"a relative application-data folder is none",
       environment(programFiles + "\\Parloven.exe", "AppData\\Roaming", {programFiles}),
       programFiles + "\\Parloven.ini", P::NextToExecutable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SettingsLocation got = chooseSettingsLocation(c.env);
    EXPECT_EQ(got.path, c.path);
    EXPECT_EQ(got.place, c.place);
    // Only a file moved into the application-data folder creates its folder.
    EXPECT_EQ(got.createFolder, got.path != settings::settingsFilePath(c.env.executablePath));
  }
}

TEST(SettingsLocationWindows, TheProcessEnvironmentHasTheApplicationDataFolderAndNoBinFolder) {
  // XDG_CONFIG_HOME and HOME are not Windows' own: they change nothing here.
  ::SetEnvironmentVariableW(L"XDG_CONFIG_HOME", L"C:\\xdg");
  ::SetEnvironmentVariableW(L"HOME", L"C:\\home");
  const SettingsEnvironment env = settings::processSettingsEnvironment("C:\\x\\Parloven.exe");
  ::SetEnvironmentVariableW(L"XDG_CONFIG_HOME", nullptr);
  ::SetEnvironmentVariableW(L"HOME", nullptr);
  EXPECT_EQ(env.executablePath, "C:\\x\\Parloven.exe");
  EXPECT_TRUE(env.installBinFolders.empty());
  EXPECT_EQ(env.xdgConfigHome, std::nullopt);
  EXPECT_EQ(env.home, std::nullopt);
  EXPECT_EQ(env.roamingAppData, platform::userFolders().roamingAppData);
  ASSERT_TRUE(env.roamingAppData.has_value());
  ASSERT_TRUE(env.folderWritable);
}

// The real probe on real folders, through the whole choice the program makes.
TEST(SettingsLocationWindows, AnExecutableInAFolderWeCannotWriteKeepsItsSettingsInTheApplicationDataFolder) {
  const std::optional<std::string> appData = platform::userFolders().roamingAppData;
  ASSERT_TRUE(appData.has_value());

  TempFolder temp;
  const std::string writable = temp.createFolder("portable") + "\\Parloven.exe";
  SettingsLocation location = settings::settingsLocationForProgram(writable);
  EXPECT_EQ(location.path, temp.at("portable") + "\\Parloven.ini");
  EXPECT_EQ(location.place, SettingsPlace::NextToExecutable);
  EXPECT_FALSE(location.createFolder);

  // Wine's drive Z: is the host's root, whose /sys refuses new files even to
  // root: there Windows calls fail as in a folder we have no rights to.
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  if (ntdll == nullptr || ::GetProcAddress(ntdll, "wine_get_version") == nullptr)
    GTEST_SKIP() << "needs a folder this account cannot write; Wine's Z:\\sys is one";
  location = settings::settingsLocationForProgram("Z:\\sys\\Parloven.exe");
  EXPECT_EQ(location.path, *appData + "\\Parloven\\Parloven.ini");
  EXPECT_EQ(location.place, SettingsPlace::ReadOnlyFolder);
  EXPECT_TRUE(location.createFolder);
}

}  // namespace
