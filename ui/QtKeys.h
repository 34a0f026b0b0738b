#pragma once
// Qt's keys, modifiers and mouse buttons as the windows' rules tell them apart.

#include "window/Keys.h"

#include <Qt>

class QKeyEvent;

namespace ui {

window::Key keyOf(const QKeyEvent* event);
window::Modifiers modifiersOf(Qt::KeyboardModifiers modifiers);
window::MouseButton buttonOf(Qt::MouseButton button);

}  // namespace ui
