#pragma once
// A face of the main window for tests, without any toolkit: it holds what
// the presenter shows as plain values, records what the presenter does to
// it, answers questions from a script, and plays the user's part (typing,
// clicking, choosing) by telling the presenter as a face would.

#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "window/MainDesign.h"
#include "window/MainPresenter.h"
#include "window/MainView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace windowtest {

class RecordingView : public window::MainView {
public:
  using ControlId = window::ControlId;

  // --- What the presenter showed --------------------------------------
  std::vector<window::FolderRow> rows;
  int currentRow = -1;  // also moved by the test, as the arrow keys move it
  std::vector<std::string> driveTexts;
  int shownDrive = -1;
  std::vector<std::string> files;
  int selected = -1;
  std::string countText;
  std::map<ControlId, std::string> fields;
  std::map<ControlId, bool> checks;
  std::optional<bool> multiLineShown;  // which pair of fields showTextFields showed last
  std::map<ControlId, bool> enabled;
  std::optional<ControlId> focused;
  int waitPointers = 0;  // on minus off
  bool inputHeld = false;

  struct Box {
    enum Kind { Error, Information, Question } kind;
    std::string title;
    std::string text;
    friend bool operator==(const Box&, const Box&) = default;
  };
  std::vector<Box> boxes;
  std::deque<bool> answers;  // for askQuestion, in order; an unscripted question fails the test

  // The window.
  window::Point position{0, 0};
  window::Size client{window::kDesignedClient};
  bool maximized = false;
  std::optional<window::Size> desktop = window::Size{1920, 1080};
  int helpShown = 0;
  bool closed = false;

  // What happened, in order: "rows", "drive <i>", "files", "count", "select <i>",
  // "clear selection", "set <field>", "disable <control>", "enable <control>",
  // "pointer on", "pointer off", "hold input", "drop input", "repaint",
  // "information", "question", "error", "close".
  std::vector<std::string> log;
  std::function<void()> onRepaint;  // runs inside repaintNow

  // The presenter the user's actions go to.
  window::MainPresenter* presenter = nullptr;

  int count(const std::string& event) const {
    return static_cast<int>(std::count(log.begin(), log.end(), event));
  }

  // --- The user's part --------------------------------------------------
  void type(ControlId field, const std::string& text) {
    fields[field] = text;
    if (field == ControlId::Edit_Mask) presenter->maskEdited();
  }
  void click(ControlId control) {
    if (control == ControlId::CBox_Case || control == ControlId::CBox_Multiline) {
      checks[control] = !checks[control];
      presenter->checkBoxToggled(control);
    } else {
      presenter->buttonClicked(control);
    }
  }
  // The user selects a file in the list.
  void pick(int index) { selected = index; }

  // --- window::MainView ---------------------------------------------------
  void setFolderRows(const std::vector<window::FolderRow>& r, int current) override {
    log.push_back("rows");
    rows = r;
    currentRow = current;
  }
  int currentFolderRow() const override { return currentRow; }
  void setDrives(const std::vector<std::string>& texts) override {
    driveTexts = texts;
    shownDrive = texts.empty() ? -1 : 0;
  }
  void showDrive(int index) override {
    log.push_back("drive " + std::to_string(index));
    shownDrive = index;
  }
  void setFiles(const std::vector<std::string>& names) override {
    log.push_back("files");
    files = names;
    selected = -1;
  }
  int selectedFile() const override { return selected; }
  void selectFile(int index) override {
    log.push_back("select " + std::to_string(index));
    EXPECT_GE(index, 0);
    EXPECT_LT(index, static_cast<int>(files.size()));
    selected = index;
  }
  void clearFileSelection() override {
    log.push_back("clear selection");
    selected = -1;
  }
  void setCountText(const std::string& text) override {
    log.push_back("count");
    countText = text;
  }
  std::string fieldText(ControlId field) const override {
    const auto it = fields.find(field);
    return it == fields.end() ? std::string() : it->second;
  }
  void setFieldText(ControlId field, const std::string& text) override {
    log.push_back(std::string("set ") + window::controlDesign(field).name);
    fields[field] = text;
  }
  bool isChecked(ControlId box) const override {
    const auto it = checks.find(box);
    return it != checks.end() && it->second;
  }
  void setChecked(ControlId box, bool checked) override { checks[box] = checked; }
  void showTextFields(bool multiLine) override { multiLineShown = multiLine; }
  void enableControl(ControlId control, bool on) override {
    log.push_back(std::string(on ? "enable " : "disable ") + window::controlDesign(control).name);
    enabled[control] = on;
  }
  void focus(ControlId control) override { focused = control; }
  void setWaitPointer(bool on) override {
    log.push_back(on ? "pointer on" : "pointer off");
    waitPointers += on ? 1 : -1;
  }
  void holdInput(bool hold) override {
    log.push_back(hold ? "hold input" : "drop input");
    inputHeld = hold;
  }
  void repaintNow() override {
    log.push_back("repaint");
    if (onRepaint) onRepaint();
  }
  void showInformation(const std::string& title, const std::string& text) override {
    log.push_back("information");
    boxes.push_back({Box::Information, title, text});
  }
  bool askQuestion(const std::string& title, const std::string& text) override {
    log.push_back("question");
    boxes.push_back({Box::Question, title, text});
    if (answers.empty()) {
      ADD_FAILURE() << "unscripted question: " << text;
      return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void showError(const std::string& title, const std::string& text) override {
    log.push_back("error");
    boxes.push_back({Box::Error, title, text});
  }
  window::Point windowPosition() const override { return position; }
  window::Size clientSize() const override { return client; }
  bool isWindowMaximized() const override { return maximized; }
  void placeWindow(window::Point p, window::Size c) override {
    position = p;
    client = c;
  }
  std::optional<window::Size> desktopSize() const override { return desktop; }
  void closeWindow() override {
    log.push_back("close");
    if (presenter && presenter->closeRequested()) closed = true;
  }
  void showHelp() override { ++helpShown; }
};

// The presenter with its recording view and its settings file in a folder
// of its own (nothing of the user's is read or written), created: from
// settingsContents when given, else without a settings file.
struct WindowFixture {
  explicit WindowFixture(const std::string& settingsContents = {}, window::MainPresenter::Services services = {})
      : settingsPath(settingsFolder.at("Parloven.ini")), presenter(view, settingsPath, std::move(services)) {
    view.presenter = &presenter;
    if (!settingsContents.empty()) testsupport::writeFile(settingsPath, settingsContents);
    presenter.create();
  }
  testsupport::TempFolder settingsFolder;
  std::string settingsPath;
  RecordingView view;
  window::MainPresenter presenter;
};

}  // namespace windowtest
