#pragma once
// Many files of one content in a temporary folder, named in order, and how
// many of them hold a given content afterwards.

#include "tests/support/TempFolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Creates count files f000.txt, f001.txt, ... in dir, each holding content;
// returns their paths in that order.
std::vector<std::string> createNumberedFiles(const TempFolder& dir, int count,
                                             std::string_view content = "text\r\n");

// How many of the files at paths hold exactly content.
int filesHolding(const std::vector<std::string>& paths, std::string_view content);

}  // namespace testsupport
