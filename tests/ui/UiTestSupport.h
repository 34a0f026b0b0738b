#pragma once
// Shared pieces of the widget tests: the application object, recorded
// message boxes and a main window over a temporary settings folder.

#include "tests/support/TempFolder.h"
#include "ui/ErrorDisplay.h"
#include "ui/Unit1.h"

#include <QString>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace uitest {

// The one application object of the test program (created on first use).
void ensureApplication();

// Records every box instead of showing it; questions take scripted answers
// (Yes when none is left). Installed for its lifetime.
class RecordingBoxes : public ui::MessageBoxes {
public:
  struct Box {
    enum Kind { Error, Information, Question } kind;
    QString title;
    QString text;
  };

  RecordingBoxes() : previous_(&ui::messageBoxes()) { ui::setMessageBoxes(this); }
  ~RecordingBoxes() override { ui::setMessageBoxes(previous_); }

  void error(const QString& title, const QString& text) override { boxes.push_back({Box::Error, title, text}); }
  void information(QWidget*, const QString& title, const QString& text) override {
    boxes.push_back({Box::Information, title, text});
  }
  bool question(QWidget*, const QString& title, const QString& text) override {
    boxes.push_back({Box::Question, title, text});
    if (answers.empty()) return true;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }

  std::vector<Box> boxes;
  std::deque<bool> answers;

private:
  ui::MessageBoxes* previous_;
};

// The main window over a temporary settings path.
struct WindowFixture {
  WindowFixture();
  testsupport::TempFolder settingsDir;
  std::string settingsPath;
  std::unique_ptr<TForm1> window;
};

}  // namespace uitest
