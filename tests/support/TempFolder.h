#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it (write and search permissions, on Windows the
// read-only attribute, given back first) when the object goes. Paths are the
// file system's bytes; on Windows UTF-8, joined with '\', and reached also
// past the old length limit.

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

  // The path of name inside the folder, byte for byte; nothing is created.
  std::string at(std::string_view name) const;

  // Creates the file name (and the folders on its way) holding content;
  // returns its path.
  std::string createFile(std::string_view name, std::string_view content = "text\r\n") const;

  // Creates a file that listings leave out as hidden: on Windows one with the
  // hidden attribute; elsewhere name's last part must start with '.', which
  // is what hides a file there (std::invalid_argument otherwise).
  std::string createHiddenFile(std::string_view name, std::string_view content = "text\r\n") const;

  // Creates the folder name (and the folders on its way); returns its path.
  std::string createFolder(std::string_view name) const;

  // Creates a symbolic link name pointing at target, as given (on Windows a
  // folder link when target is a folder).
  std::string createLink(std::string_view target, std::string_view name) const;

  // Names of everything directly in the folder, sorted.
  std::vector<std::string> entries() const;

private:
  std::string path_;
};

}  // namespace testsupport
