#include "ui/Memo.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace ui {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTabChangesFocus(true);
}

QString Memo::text() const {
  QString text = toPlainText();
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return text;
}

void Memo::setText(const QString& text) {
  QString plain = text;
  plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setPlainText(plain);
}

QString Memo::firstLine(int maxLength) const {
  const QString plain = toPlainText();
  const qsizetype end = plain.indexOf(QLatin1Char('\n'));
  return plain.left(end < 0 ? plain.size() : end).left(maxLength);
}

bool Memo::event(QEvent* event) {
  // Esc belongs to the field, so no shortcut of the window sees it.
  if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    event->accept();
    return true;
  }
  return QPlainTextEdit::event(event);
}

void Memo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
      (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    event->ignore();  // never into the text
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

} // namespace ui
