#pragma once
// A scripted stand-in for the main window: a file list over a real folder,
// control texts set by the test, questions answered from a script, and a log
// of everything the run commands did to the window.

#include "platform/IoError.h"
#include "run/RunHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace runtest {

class FakeRunHost : public run::RunHost {
public:
  explicit FakeRunHost(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

  // --- What the test sets up -------------------------------------------
  std::vector<std::string> names;  // the listing, in list order
  int selected = -1;
  std::string editFind, editReplace, memoFind, memoReplace;
  std::string mask = "*.txt";
  bool caseOn = false;
  bool multiOn = false;
  std::deque<run::Answer> answers;              // consumed by askQuestion, in order
  bool refreshFails = false;                    // refreshFileList throws "File not found"
  std::function<void(FakeRunHost&)> onRepaint;  // runs inside repaintNow

  // --- What the test inspects ------------------------------------------
  struct Prompt {
    bool question;
    std::string text;
    bool operator==(const Prompt&) const = default;
  };
  std::vector<Prompt> prompts;
  std::vector<std::string> log;  // "controls off", "busy on", "select 1", "repaint", "refresh", ...
  bool controlsEnabled = true;
  bool busy = false;

  int count(std::string_view event) const { return static_cast<int>(std::count(log.begin(), log.end(), event)); }

  // --- RunHost -----------------------------------------------------------
  int fileCount() const override { return static_cast<int>(names.size()); }
  int selectedIndex() const override { return selected; }
  void setSelectedIndex(int index) override {
    log.push_back("select " + std::to_string(index));
    // Like a list box: an index outside the list leaves nothing selected.
    selected = (index >= 0 && index < fileCount()) ? index : -1;
  }
  void selectFirst() override {
    log.push_back("select first");
    selected = names.empty() ? -1 : 0;
  }
  std::string selectedFullPath() const override {
    if (selected < 0 || selected >= fileCount()) return {};
    return (folder_ / names[static_cast<size_t>(selected)]).string();
  }
  int findName(std::string_view name) const override {
    for (size_t i = 0; i < names.size(); ++i)
      if (equalIgnoringCase(names[i], name)) return static_cast<int>(i);
    return -1;
  }
  void refreshFileList() override {
    log.push_back("refresh");
    if (refreshFails) throw platform::IoError(ENOENT);
    names.clear();
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    selected = -1;
  }

  std::string editFindText() const override { return editFind; }
  std::string editReplaceText() const override { return editReplace; }
  std::string memoFindText() const override { return memoFind; }
  std::string memoReplaceText() const override { return memoReplace; }
  std::string maskText() const override { return mask; }
  bool caseChecked() const override { return caseOn; }
  bool multilineChecked() const override { return multiOn; }

  void showInformation(std::string_view text) override {
    log.push_back("information");
    prompts.push_back({false, std::string(text)});
  }
  run::Answer askQuestion(std::string_view text) override {
    log.push_back("question");
    prompts.push_back({true, std::string(text)});
    if (answers.empty()) {
      ADD_FAILURE() << "unscripted question: " << text;
      return run::Answer::No;
    }
    const run::Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  void setControlsEnabled(bool enabled) override {
    log.push_back(enabled ? "controls on" : "controls off");
    controlsEnabled = enabled;
  }
  void setBusy(bool on) override {
    log.push_back(on ? "busy on" : "busy off");
    busy = on;
  }
  void repaintNow() override {
    log.push_back("repaint");
    if (onRepaint) onRepaint(*this);
  }

private:
  static bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
  }

  std::filesystem::path folder_;
};

}  // namespace runtest
