#pragma once
// A stand-in for the main window in settings tests.

#include "platform/IoError.h"
#include "settings/SettingsHost.h"

#include <cerrno>
#include <string>
#include <vector>

namespace testing_support {

// The main window as the settings see it: plain fields, a log of the setters
// called, the mode switch of the real window, and a minimum size.
struct FakeSettingsHost : settings::SettingsHost {
  std::string folderPath = "/start";
  std::string mask = "*.*";
  bool caseOn = false, multiOn = false;
  std::string editFind, editReplace, memoFind, memoReplace;
  settings::Rect rect{191, 106, 783, 479};
  bool maximized = false;
  bool folderThrows = false;
  mutable std::vector<std::string> calls;

  std::string folder() const override { return folderPath; }
  void setFolder(const std::string& path) override {
    calls.push_back("setFolder");
    if (folderThrows) throw platform::IoError(EACCES);
    folderPath = path;
  }
  std::string maskText() const override { return mask; }
  void setMaskText(const std::string& m) override { calls.push_back("setMaskText"); mask = m; }
  bool caseChecked() const override { return caseOn; }
  void setCaseChecked(bool on) override { calls.push_back("setCaseChecked"); caseOn = on; }
  bool multilineChecked() const override { return multiOn; }
  void setMultilineChecked(bool on) override {
    calls.push_back("setMultilineChecked");
    if (on == multiOn) return;
    multiOn = on;
    if (on) {  // the mode switch copies the one-line fields into the memos
      memoFind = editFind;
      memoReplace = editReplace;
    }
  }
  std::string editFindText() const override { return editFind; }
  void setEditFindText(const std::string& t) override { calls.push_back("setEditFindText"); editFind = t; }
  std::string editReplaceText() const override { return editReplace; }
  void setEditReplaceText(const std::string& t) override { calls.push_back("setEditReplaceText"); editReplace = t; }
  std::string memoFindText() const override { return memoFind; }
  void setMemoFindText(const std::string& t) override { calls.push_back("setMemoFindText"); memoFind = t; }
  std::string memoReplaceText() const override { return memoReplace; }
  void setMemoReplaceText(const std::string& t) override { calls.push_back("setMemoReplaceText"); memoReplace = t; }
  settings::Rect bounds() const override { return rect; }
  void setBounds(const settings::Rect& r) override {
    calls.push_back("setBounds");
    rect = r;
    if (rect.right - rect.left < 600) rect.right = rect.left + 600;
    if (rect.bottom - rect.top < 280) rect.bottom = rect.top + 280;
  }
  bool isMaximized() const override { return maximized; }
};

} // namespace testing_support
