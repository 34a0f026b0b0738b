#include "ui/Memo.h"

#include "ui/Beep.h"
#include "ui/ForeignDrop.h"
#include "ui/WidgetText.h"
#include "window/FieldText.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace ui {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTabChangesFocus(true);
}

// The lines are read block by block: the document's plain text would turn
// every no-break space into a plain one.
QString Memo::text() const {
  QString text;
  for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
    if (block != document()->firstBlock()) text += QLatin1String("\r\n");
    text += block.text();
  }
  return text;
}

void Memo::setText(const QString& text) {
  QString plain = text;
  plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));  // the document's own line break
  setPlainText(plain);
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
  // A key that would type a character the code page lacks types nothing.
  // (Control characters such as Ctrl+Space's NUL are never typed; they pass.)
  const QString typed = event->text();
  for (const char32_t c : typed.toUcs4()) {
    if (c != 0 && !window::fieldTakes(c)) {
      beep();
      event->accept();
      return;
    }
  }
  QPlainTextEdit::keyPressEvent(event);
}

void Memo::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty() && !fitsCp1251(event->commitString())) {
    beep();
    // The composition ends as it would, only without its text (and without
    // replacing any text around the cursor).
    QInputMethodEvent without(event->preeditString(), event->attributes());
    without.setCommitString(QString());
    QPlainTextEdit::inputMethodEvent(&without);
    event->accept();
    return;
  }
  QPlainTextEdit::inputMethodEvent(event);
}

void Memo::insertFromMimeData(const QMimeData* source) {
  if (source->hasText() && !fitsCp1251(source->text())) {
    beep();
    return;
  }
  QPlainTextEdit::insertFromMimeData(source);
}

void Memo::dropEvent(QDropEvent* event) {
  // Refused before the field takes it, so the drag's source keeps its text
  // even when it meant to move it.
  if (refuseForeignDrop(this, event)) return;
  QPlainTextEdit::dropEvent(event);
}

}  // namespace ui
