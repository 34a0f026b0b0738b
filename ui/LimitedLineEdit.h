#pragma once
// A one-line edit field that takes at most a given number of typed or pasted
// characters, while a longer text set by the program is kept whole (the user
// may then shorten it, but not make it longer: window::InsertionLimit). Like
// every edit field of the window it holds only characters of Windows-1251
// (see LineEdit).

#include "ui/LineEdit.h"

namespace ui {

class LimitedLineEdit : public LineEdit {
  Q_OBJECT
public:
  LimitedLineEdit(int maxTyped, QWidget* parent = nullptr);

  int maxTyped() const { return maxTyped_; }
  // Sets the text whole, whatever its length (emits textChanged as setText does).
  void setProgramText(const QString& text);

private:
  int maxTyped_;
};

}  // namespace ui
