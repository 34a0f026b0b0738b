#pragma once
// The settings file Parloven.ini: read when the main window is created,
// written when it closes.

#include "settings/Settings.h"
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

  // The stored values, read by the file's rules: missing or unreadable ones
  // give the defaults, or no value where the rules leave the window's control
  // as it is. A missing or unreadable file is no error.
  Settings load() const;
  // Writes every value that settings holds, all of them or none: throws
  // WriteError when the file (or its folder) cannot be written, and the file
  // then stays as it was.
  void save(const Settings& settings) const;

private:
  std::string path_;
  bool createFolder_ = false;
};

// The settings file's name, and its full path next to the executable at
// executablePath (the folder part up to and including the last '/').
inline constexpr const char* kSettingsFileName = "Parloven.ini";
std::string settingsFilePath(const std::string& executablePath);

}  // namespace settings
