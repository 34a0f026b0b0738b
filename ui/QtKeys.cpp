/*
 * Reduces Qt key events, modifier flags and mouse buttons to the few cases the window's rules tell
 * apart; anything else maps to an Other value.
 */
#include "ui/QtKeys.h"

#include <QKeyEvent>

namespace ui {

// Return and the keypad's Enter both map to Enter, so either key meets the same rule.
window::Key keyOf(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return window::Key::Enter;
    case Qt::Key_Escape:
      return window::Key::Escape;
    case Qt::Key_Space:
      return window::Key::Space;
    default:
      return window::Key::Other;
  }
}

// The keypad's own flag is no modifier the user holds.
window::Modifiers modifiersOf(Qt::KeyboardModifiers modifiers) {
  // Any flag outside the four named modifiers and the keypad flag sets other, so Shift with an
  // unlisted flag gives shift and other both true.
  return window::Modifiers{.shift = modifiers.testFlag(Qt::ShiftModifier),
                           .control = modifiers.testFlag(Qt::ControlModifier),
                           .alt = modifiers.testFlag(Qt::AltModifier),
                           .meta = modifiers.testFlag(Qt::MetaModifier),
                           .other = (modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                                   Qt::MetaModifier | Qt::KeypadModifier)) != Qt::NoModifier};
}

window::MouseButton buttonOf(Qt::MouseButton button) {
  return button == Qt::LeftButton ? window::MouseButton::Left : window::MouseButton::Other;
}

}  // namespace ui
