#include "settings/SettingsFile.h"

#include "platform/FolderListing.h"
#include "platform/IoError.h"
#include "platform/Paths.h"
#include "platform/PrivateProfile.h"
#include "settings/SettingsValues.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace settings {

namespace {

constexpr std::string_view kOption = "Option";
constexpr std::string_view kFindLines = "FinMulText";
constexpr std::string_view kReplaceLines = "RepMulText";
constexpr Rect kDefaultBounds{200, 200, 800, 600};

// Held for a whole save: an exclusive lock on the settings file's folder, so
// that two copies of the program closing at once save one after the other
// and the file ends up holding the settings of one of them, not a mix.
// Without a folder to lock the save goes ahead unlocked.
class SaveLock {
public:
  explicit SaveLock(const std::string& path) {
    fd_ = ::open(platform::folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0)
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  ~SaveLock() {
    if (fd_ >= 0) ::close(fd_);
  }

private:
  int fd_ = -1;
};

} // namespace

SettingsFile::SettingsFile(SettingsLocation location)
    : path_(std::move(location.path)), createFolder_(location.createFolder) {}

void SettingsFile::load(SettingsHost& host) const {
  const platform::PrivateProfile ini(path_);

  const std::string dir = ini.readString(kOption, "Dir", "");
  if (!dir.empty() && platform::directoryExists(dir)) {
    try {
      host.setFolder(dir);
    } catch (const platform::IoError&) {
      // A folder that exists but cannot be entered counts as missing: the
      // start-up folder stays and the rest of the settings still apply.
    }
  }

  host.setMaskText(ini.readString(kOption, "Mask", "*.*"));
  host.setCaseChecked(flagOrDefault(ini.readString(kOption, "Case", ""), false));
  host.setMultilineChecked(flagOrDefault(ini.readString(kOption, "Multi", ""), false));
  host.setEditFindText(ini.readString(kOption, "FinSinText", ""));
  host.setEditReplaceText(ini.readString(kOption, "RepSinText", ""));

  if (auto lines = listLines(ini.readSection(kFindLines))) host.setMemoFindText(linesText(*lines));
  if (auto lines = listLines(ini.readSection(kReplaceLines))) host.setMemoReplaceText(linesText(*lines));

  host.setBounds(parseRect(ini.readString(kOption, "PosSize", rectText(kDefaultBounds)), kDefaultBounds));
}

void SettingsFile::save(const SettingsHost& host) const {
  // A folder that cannot be made shows as the first value failing to be written.
  if (createFolder_) makeFolders(platform::folderOf(path_));
  const SaveLock lock(path_);

  // Every value goes into the file's contents in memory, in this order, and
  // the file is replaced once: a full disk or a crash leaves the old settings
  // or the new ones, never a mix of the two.
  const bool maximized = host.isMaximized();
  const std::string values[] = {host.folder(),           host.maskText(),
                                flagText(host.caseChecked()), flagText(host.multilineChecked()),
                                host.editFindText(),     host.editReplaceText()};
  const std::string_view keys[] = {"Dir", "Mask", "Case", "Multi", "FinSinText", "RepSinText"};
  const auto findLines = listEntries(textLines(host.memoFindText()));
  const auto replaceLines = listEntries(textLines(host.memoReplaceText()));
  const std::string bounds = rectText(host.bounds());

  const bool written = platform::PrivateProfile(path_).update([&](std::string& contents) {
    for (std::size_t i = 0; i < std::size(keys); ++i)
      if (!platform::profile::setValue(contents, kOption, keys[i], values[i])) return false;
    if (!platform::profile::replaceSection(contents, kFindLines, findLines)) return false;
    if (!platform::profile::replaceSection(contents, kReplaceLines, replaceLines)) return false;
    // A maximized window keeps the bounds stored before it was maximized.
    return maximized || platform::profile::setValue(contents, kOption, "PosSize", bounds);
  });
  if (!written) throw WriteError(path_);
}

std::string settingsFilePath(const std::string& executablePath) {
  return platform::pathBeside(executablePath, kSettingsFileName);
}

} // namespace settings
