#include "ui/InputDiscard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace ui {

InputDiscard::InputDiscard() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

InputDiscard::~InputDiscard() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void InputDiscard::drain() {
  // A round trip to the window system first, so that input it received
  // before now has reached us; then everything queued is delivered, here to
  // be thrown away.
  QGuiApplication::sync();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool InputDiscard::isInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

bool InputDiscard::eventFilter(QObject* watched, QEvent* event) {
  if (!isInput(event)) return QObject::eventFilter(watched, event);
  // A key that would override a shortcut is taken, so that no shortcut acts
  // on it either; the key itself is thrown away next.
  if (event->type() == QEvent::ShortcutOverride) event->accept();
  return true;
}

}  // namespace ui
