/*
 * Creates numbered files of one content in a temporary folder and counts how many of them match a
 * given content afterwards.
 */
#include "tests/support/NumberedFiles.h"

#include "tests/support/Files.h"

#include <cstdio>

namespace testsupport {

std::vector<std::string> createNumberedFiles(const TempFolder& dir, int count, std::string_view content) {
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) {
    char name[32];
    // Three-digit padding keeps sorted names in creation order: i = 7 gives f007.txt.
    std::snprintf(name, sizeof name, "f%03d.txt", i);
    paths.push_back(dir.createFile(name, content));
  }
  return paths;
}

int filesHolding(const std::vector<std::string>& paths, std::string_view content) {
  int n = 0;
  for (const std::string& path : paths) n += readFile(path) == content ? 1 : 0;
  return n;
}

}  // namespace testsupport
