#pragma once
// Message boxes for the window benchmarks: every question is answered Yes,
// as a user who confirms the run would; information and error boxes are
// counted and printed to stderr instead of waiting for a click.

#include "ui/ErrorDisplay.h"

#include <QString>

#include <cstdio>

namespace bench {

class YesBoxes : public ui::MessageBoxes {
public:
  YesBoxes() { ui::setMessageBoxes(this); }
  ~YesBoxes() override { ui::setMessageBoxes(nullptr); }
  YesBoxes(const YesBoxes&) = delete;
  YesBoxes& operator=(const YesBoxes&) = delete;

  void error(const QString& title, const QString& text) override {
    ++errors;
    std::fprintf(stderr, "error box: %s: %s\n", qPrintable(title), qPrintable(text));
  }
  void information(QWidget*, const QString&, const QString& text) override {
    ++informations;
    std::fprintf(stderr, "information box: %s\n", qPrintable(text));
  }
  bool question(QWidget*, const QString&, const QString&) override {
    ++questions;
    return true;
  }

  int errors = 0;
  int informations = 0;
  int questions = 0;
};

}  // namespace bench
