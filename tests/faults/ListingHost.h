#pragma once
// A run host whose file list is the real folder listing.

#include "platform/FolderListing.h"
#include "platform/IoError.h"
#include "tests/run/FakeRunHost.h"

#include <string>
#include <utility>
#include <vector>

namespace faults {

// The scripted window over a real folder whose file list is read by the
// program's own listing; refresh errors are recorded as the user would see
// them, and the list keeps its names when re-reading fails.
class ListingHost : public runtest::FakeRunHost {
public:
  explicit ListingHost(std::string folder) : FakeRunHost(folder), folderPath_(std::move(folder)) {}

  std::vector<std::string> refreshErrors;

  void refreshFileList() override {
    log.push_back("refresh");
    try {
      names = platform::listFiles(folderPath_, mask);
      selected = -1;
    } catch (const platform::IoError& e) {
      refreshErrors.push_back(e.what());
      throw;
    }
  }

private:
  std::string folderPath_;
};

}  // namespace faults
