#pragma once
// The settings file Parloven.ini: read into the main window when it is
// created, written from it when it closes.

#include "settings/SettingsHost.h"

#include <stdexcept>
#include <string>

namespace settings {

// "Unable to write to <full path of the file>"
struct WriteError : std::runtime_error {
  explicit WriteError(const std::string& path) : std::runtime_error("Unable to write to " + path) {}
};

class SettingsFile {
public:
  explicit SettingsFile(std::string path);
  const std::string& path() const { return path_; }

  // Applies the stored values to the window, in order; missing values give the defaults.
  void load(SettingsHost& host) const;
  // Writes the window's values, in order. Throws WriteError; the values after
  // the one that failed are not written.
  void save(const SettingsHost& host) const;

private:
  std::string path_;
};

// The settings file's name, and its full path next to the executable at
// executablePath (the folder part up to and including the last '/').
inline constexpr const char* kSettingsFileName = "Parloven.ini";
std::string settingsFilePath(const std::string& executablePath);

} // namespace settings
