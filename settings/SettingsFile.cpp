#include "settings/SettingsFile.h"

#include "platform/FolderListing.h"
#include "platform/FolderLock.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/PrivateProfile.h"
#include "settings/SettingsValues.h"

#include <optional>
#include <string_view>

namespace settings {

namespace {

constexpr std::string_view kOption = "Option";
constexpr std::string_view kFindLines = "FinMulText";
constexpr std::string_view kReplaceLines = "RepMulText";

}  // namespace

SettingsFile::SettingsFile(SettingsLocation location)
    : path_(std::move(location.path)), createFolder_(location.createFolder) {}

Settings SettingsFile::load() const {
  // One reading of the file for every value.
  const std::string contents = platform::PrivateProfile(path_).contents();
  const auto option = [&](std::string_view key, std::string_view defaultValue) {
    std::string value;
    return platform::profile::findValue(contents, kOption, key, value) ? value : std::string(defaultValue);
  };
  const auto lines = [&](std::string_view section) {
    return listLines(platform::profile::sectionEntries(contents, section));
  };
  Settings settings;

  const std::string dir = option("Dir", "");
  if (!dir.empty() && platform::directoryExists(dir)) settings.folder = dir;

  settings.maskText = option("Mask", kDefaultMask);
  settings.caseChecked = flagOrDefault(option("Case", ""), false);
  settings.multilineChecked = flagOrDefault(option("Multi", ""), false);
  settings.editFindText = option("FinSinText", "");
  settings.editReplaceText = option("RepSinText", "");

  if (auto found = lines(kFindLines)) settings.memoFindText = linesText(*found);
  if (auto found = lines(kReplaceLines)) settings.memoReplaceText = linesText(*found);

  settings.bounds = parseRect(option("PosSize", rectText(kDefaultBounds)), kDefaultBounds);
  return settings;
}

void SettingsFile::save(const Settings& settings) const {
  // A folder that cannot be made shows as the first value failing to be written.
  if (createFolder_) platform::makeFolders(platform::folderOf(path_));
  // Two copies of the program closing at once save one after the other, and
  // the file ends up holding the settings of one of them, not a mix.
  const platform::FolderLock lock(platform::folderOf(path_));

  // Every value goes into the file's contents in memory, in this order, and
  // the file is replaced once: a full disk or a crash leaves the old settings
  // or the new ones, never a mix of the two. A value without one leaves the
  // stored one as it is.
  const bool written = platform::PrivateProfile(path_).update([&](std::string& contents) {
    const auto set = [&](std::string_view key, std::string_view value) {
      return platform::profile::setValue(contents, kOption, key, value);
    };
    const auto list = [&](std::string_view section, const std::optional<std::string>& text) {
      return !text || platform::profile::replaceSection(contents, section, listEntries(textLines(*text)));
    };
    return (!settings.folder || set("Dir", *settings.folder)) && set("Mask", settings.maskText) &&
           set("Case", flagText(settings.caseChecked)) && set("Multi", flagText(settings.multilineChecked)) &&
           set("FinSinText", settings.editFindText) && set("RepSinText", settings.editReplaceText) &&
           list(kFindLines, settings.memoFindText) && list(kReplaceLines, settings.memoReplaceText) &&
           (!settings.bounds || set("PosSize", rectText(*settings.bounds)));
  });
  if (!written) throw WriteError(path_);
}

std::string settingsFilePath(const std::string& executablePath) {
  return platform::pathBeside(executablePath, kSettingsFileName);
}

}  // namespace settings
