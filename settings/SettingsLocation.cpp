/*
 * Chooses the settings file's path and whether save must create its folder. chooseSettingsLocation
 * works only from the SettingsEnvironment it is given. processSettingsEnvironment fills one from
 * the compiled-in bin folders, the user's folders and a real writability test.
 * settingsLocationForProgram chains the two.
 */
#include "settings/SettingsLocation.h"

#include "platform/Folders.h"
#include "platform/NormalPath.h"
#include "platform/Paths.h"
#include "settings/SettingsFile.h"

#ifndef PARLOVEN_INSTALL_FULL_BINDIR
// An empty value means no bin folder was compiled in; processSettingsEnvironment skips it.
#define PARLOVEN_INSTALL_FULL_BINDIR ""
#endif
#ifndef PARLOVEN_PACKAGE_FULL_BINDIR
#define PARLOVEN_PACKAGE_FULL_BINDIR ""
#endif

namespace settings {

namespace {

constexpr const char* kConfigFolderName = "Parloven";

// An unset or relative value counts as unusable.
bool isAbsolute(const std::optional<std::string>& path) { return path && platform::isAbsolutePath(*path); }

}  // namespace

SettingsLocation chooseSettingsLocation(const SettingsEnvironment& environment) {
  // The fallback is returned both for a writable, non-installed copy and when no configuration
  // folder can be found.
  SettingsLocation portable{settingsFilePath(environment.executablePath), SettingsPlace::NextToExecutable, false};

  // Both sides go through tidyPath, so "/usr/bin/" and "/usr/bin" compare equal.
  const std::string exeFolder = platform::tidyPath(platform::folderOf(environment.executablePath));
  SettingsPlace place = SettingsPlace::NextToExecutable;
  // Relative bin folders are ignored, and any single match is enough.
  for (const std::string& bin : environment.installBinFolders)
    if (platform::isAbsolutePath(bin) && platform::tidyPath(bin) == exeFolder)
      place = SettingsPlace::InstalledBinFolder;
  // An empty folderWritable function skips this test, so such an environment stays
  // NextToExecutable. The test is not run once a bin folder has matched.
  if (place == SettingsPlace::NextToExecutable && environment.folderWritable &&
      !environment.folderWritable(exeFolder))
    place = SettingsPlace::ReadOnlyFolder;
  if (place == SettingsPlace::NextToExecutable) return portable;

  std::string configHome;
  // The precedence is XDG_CONFIG_HOME, then the application-data folder, then home plus ".config".
  if (isAbsolute(environment.xdgConfigHome))
    configHome = platform::tidyPath(*environment.xdgConfigHome);
  else if (isAbsolute(environment.roamingAppData))
    configHome = platform::tidyPath(*environment.roamingAppData);
  else if (isAbsolute(environment.home))
    configHome = platform::joinPath(platform::tidyPath(*environment.home), ".config");
  else
    return portable;  // no configuration folder to go to

  // For example, configHome "/home/u/.config" gives "/home/u/.config/Parloven/Parloven.ini".
  // createFolder is true so that the first save makes those folders.
  return SettingsLocation{
      platform::joinPath(platform::joinPath(configHome, kConfigFolderName), kSettingsFileName), place, true};
}

bool folderWritableToUs(const std::string& folder) { return platform::folderWritable(folder); }

SettingsEnvironment processSettingsEnvironment(const std::string& executablePath) {
  SettingsEnvironment environment;
  environment.executablePath = executablePath;

  // The executable's path comes without symbolic links; so must the bin folders.
  for (const std::string bin : {PARLOVEN_INSTALL_FULL_BINDIR, PARLOVEN_PACKAGE_FULL_BINDIR})
    if (!bin.empty()) environment.installBinFolders.push_back(platform::realPath(bin).value_or(bin));

  platform::UserFolders user = platform::userFolders();
  environment.xdgConfigHome = std::move(user.xdgConfigHome);
  environment.roamingAppData = std::move(user.roamingAppData);
  environment.home = std::move(user.home);

  environment.folderWritable = folderWritableToUs;
  return environment;
}

SettingsLocation settingsLocationForProgram(const std::string& executablePath) {
  return chooseSettingsLocation(processSettingsEnvironment(executablePath));
}

}  // namespace settings
