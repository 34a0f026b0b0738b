#pragma once
// A multi-line edit field: both scroll bars, no word wrap; Enter inserts a
// line break; Esc is taken by the field and does nothing; Tab and Shift+Tab
// move the keyboard focus and never enter the text. Its text holds only
// characters of Windows-1251 (window::fieldTakes): typing, pasting, dropping
// or an input method committing a character the code page lacks inserts
// nothing, leaves the text as it was and beeps.

#include <QPlainTextEdit>

namespace ui {

class Memo : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit Memo(QWidget* parent = nullptr);

  // The whole text, lines joined by CR LF (a final CR LF when the last line
  // was ended by a line break). Every other character comes back as it was
  // put in (a no-break space stays one).
  QString text() const;
  // Sets the whole text, its lines joined by CR LF (window::crLfText).
  void setText(const QString& text);

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace ui
