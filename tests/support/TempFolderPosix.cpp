/*
 * Makes a unique folder with mkdtemp and removes it with std::filesystem once owner permissions
 * are restored across the tree. Paths are joined with '/'. Each create method builds its path
 * through at, so names may contain subfolders, which are created as needed.
 */
#include "tests/support/TempFolder.h"

#include "platform/Paths.h"
#include "tests/support/Files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "parloven-test-XXXXXX").string();
  // mkdtemp overwrites the trailing XXXXXX in place, so pattern then holds the created path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Tests take permissions away; give them back so that everything can go.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  // Errors go into ec instead of throwing, since the destructor must not throw; nofollow keeps
  // links from changing the permissions of their targets.
  for (auto it = fs::recursive_directory_iterator(path_, ec); it != fs::recursive_directory_iterator();
       it.increment(ec))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, ec);
  fs::remove_all(path_, ec);
}

std::string TempFolder::at(std::string_view name) const { return path_ + "/" + std::string(name); }

std::string TempFolder::createFile(std::string_view name, std::string_view content) const {
  const std::string file = at(name);
  fs::create_directories(fs::path(file).parent_path());
  writeFile(file, content);
  return file;
}

std::string TempFolder::createHiddenFile(std::string_view name, std::string_view content) const {
  // Only the last part of the path is checked: "sub/.x" passes, while ".sub/x" throws.
  if (platform::nameOf(std::string(name)).rfind('.', 0) != 0)
    throw std::invalid_argument("a hidden name starts with '.': " + std::string(name));
  return createFile(name, content);
}

std::string TempFolder::createFolder(std::string_view name) const {
  const std::string folder = at(name);
  fs::create_directories(folder);
  return folder;
}

std::string TempFolder::createLink(std::string_view target, std::string_view name) const {
  const std::string link = at(name);
  if (::symlink(std::string(target).c_str(), link.c_str()) != 0) throw std::runtime_error("cannot link " + link);
  return link;
}

std::vector<std::string> TempFolder::entries() const {
  std::vector<std::string> names;
  // Only the top level is listed, and the order comes from the sort, not from the iterator.
  for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testsupport
