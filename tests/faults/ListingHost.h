#pragma once
// The main window's presenter over a real folder, its face a recording view:
// the file list read by the program's own listing with the mask "*.txt", its
// re-readings counted and their errors recorded as the user would see them.

#include "platform/FolderListing.h"
#include "platform/IoError.h"
#include "tests/window/RecordingView.h"

#include <string>
#include <vector>

namespace faults {

class ListingHost : public windowtest::WindowFixture {
public:
  explicit ListingHost(const std::string& folder)
      : WindowFixture({}, {.readFolder = [this](const std::string& f, std::string_view mask, bool withSubfolders,
                                                const platform::ListingWatch& watch) {
                        if (withSubfolders) return platform::readFolder(f, mask, watch);
                        ++refreshes;
                        try {
                          return platform::FolderContents{platform::listFiles(f, mask, watch), {}};
                        } catch (const platform::IoError& e) {
                          refreshErrors.push_back(e.what());
                          throw;
                        }
                      }}) {
    presenter.setMaskText("*.txt");
    presenter.setFolder(folder);
    refreshes = 0;  // counted from here on
  }

  // Find "foo", replace it by replacement, in one-line mode.
  void texts(const std::string& find, const std::string& replacement) {
    view.fields[window::ControlId::Edit_Find] = find;
    view.fields[window::ControlId::Edit_Replace] = replacement;
  }

  window::MainPresenter& host() { return presenter; }
  const std::vector<std::string>& names() const { return presenter.names(); }
  bool controlsEnabled() { return view.enabled[window::ControlId::But_All]; }

  int refreshes = 0;
  std::vector<std::string> refreshErrors;
};

}  // namespace faults
