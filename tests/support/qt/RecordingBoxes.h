#pragma once
// Message boxes recorded instead of shown, for the widget tests and the
// window benchmarks: every box is kept (kind, title, text), a question takes
// the next scripted answer (Yes when none is left), and with echo each error
// and information box is also printed to stderr. Installed for the object's
// lifetime. Header only: a benchmark uses it without the test libraries.

#include "ui/ErrorDisplay.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

namespace testsupport {

class RecordingBoxes : public ui::MessageBoxes {
public:
  struct Box {
    enum Kind { Error, Information, Question } kind;
    QString title;
    QString text;
  };

  explicit RecordingBoxes(bool echo = false) : previous_(&ui::messageBoxes()), echo_(echo) {
    ui::setMessageBoxes(this);
  }
  ~RecordingBoxes() override { ui::setMessageBoxes(previous_); }
  RecordingBoxes(const RecordingBoxes&) = delete;
  RecordingBoxes& operator=(const RecordingBoxes&) = delete;

  void error(const QString& title, const QString& text) override { record(Box::Error, title, text); }
  void information(QWidget*, const QString& title, const QString& text) override {
    record(Box::Information, title, text);
  }
  bool question(QWidget*, const QString& title, const QString& text) override {
    record(Box::Question, title, text);
    if (answers.empty()) return true;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }

  int count(Box::Kind kind) const {
    return static_cast<int>(
        std::count_if(boxes.begin(), boxes.end(), [&](const Box& b) { return b.kind == kind; }));
  }

  std::vector<Box> boxes;
  std::deque<bool> answers;

private:
  void record(Box::Kind kind, const QString& title, const QString& text) {
    boxes.push_back({kind, title, text});
    if (echo_ && kind != Box::Question)
      std::fprintf(stderr, "%s box: %s: %s\n", kind == Box::Error ? "error" : "information", qPrintable(title),
                   qPrintable(text));
  }

  ui::MessageBoxes* previous_;
  bool echo_;
};

}  // namespace testsupport
