#pragma once
// Windows' keys and modifiers as the windows' rules tell them apart.

#include "window/Keys.h"

#include <windows.h>

namespace winui {

// The key of a WM_KEYDOWN's virtual-key code.
window::Key keyOf(WPARAM virtualKey);
// The modifiers held down as the key message now handled came.
window::Modifiers heldModifiers();

}  // namespace winui
