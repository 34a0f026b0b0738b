#pragma once
// Shared pieces of the widget tests: the application object, recorded
// message boxes, temporary folders and a main window over them.

#include "ui/ErrorDisplay.h"
#include "ui/Unit1.h"

#include <QString>

#include <deque>
#include <filesystem>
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
    if (answers.empty())
      return true;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }

  std::vector<Box> boxes;
  std::deque<bool> answers;

private:
  ui::MessageBoxes* previous_;
};

// A temporary folder, removed with everything in it.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Creates a file (and its folders) holding content.
  std::string file(const std::string& name, const std::string& content = "text\r\n") const;
  std::string folder(const std::string& name) const;

private:
  std::string path_;
};

// Clears the owner-write bit: read-only to the program.
void makeReadOnly(const std::string& path);

// The main window over a temporary settings path.
struct WindowFixture {
  WindowFixture();
  TempDir settingsDir;
  std::string settingsPath;
  std::unique_ptr<TForm1> window;
};

} // namespace uitest
