#pragma once
// A one-line edit field whose text holds only characters of Windows-1251
// (window::fieldTakes). Typing, pasting, dropping or an input method
// committing a character the code page lacks inserts nothing, leaves the
// text as it was and beeps. Optionally the field takes at most a given
// number of typed or pasted characters (window::InsertionLimit).

#include <QLineEdit>

namespace ui {

class LineEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit LineEdit(QWidget* parent = nullptr) : LineEdit(0, parent) {}

protected:
  // maxTyped 0: no limit.
  LineEdit(int maxTyped, QWidget* parent);

  // Runs setText with the limit set aside.
  void setTextWhole(const QString& text);

  void keyPressEvent(QKeyEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  class Validator;
  Validator* validator_;
};

}  // namespace ui
