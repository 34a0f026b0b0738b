#pragma once
// The settings file Parloven.ini: read into the main window when it is
// created, written from it when it closes.

#include "settings/SettingsHost.h"
#include "settings/SettingsLocation.h"

#include <stdexcept>
#include <string>

namespace settings {

// "Unable to write to <full path of the file>"
struct WriteError : std::runtime_error {
  explicit WriteError(const std::string& path) : std::runtime_error("Unable to write to " + path) {}
};

class SettingsFile {
public:
  // The file at location.path (a plain path will do); when
  // location.createFolder is set, save first creates the file's folder and
  // its missing parents (mode 0700).
  explicit SettingsFile(SettingsLocation location);
  const std::string& path() const { return path_; }
  bool createsFolder() const { return createFolder_; }

  // Applies the stored values to the window, in order; missing values give the defaults.
  void load(SettingsHost& host) const;
  // Writes the window's values, in order. Throws WriteError; the values after
  // the one that failed are not written.
  void save(const SettingsHost& host) const;

private:
  std::string path_;
  bool createFolder_ = false;
};

// The settings file's name, and its full path next to the executable at
// executablePath (the folder part up to and including the last '/').
inline constexpr const char* kSettingsFileName = "Parloven.ini";
std::string settingsFilePath(const std::string& executablePath);

} // namespace settings
