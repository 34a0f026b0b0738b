/*
 * Maps Windows virtual-key codes onto the design's keys and reads which modifiers are held, for
 * the window procedures' key rules.
 */
#include "winui/WinKeys.h"

namespace winui {

window::Key keyOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_RETURN:  // the main key and the keypad's
      return window::Key::Enter;
    case VK_ESCAPE:
      return window::Key::Escape;
    case VK_SPACE:
      return window::Key::Space;
    default:
      return window::Key::Other;
  }
}

window::Modifiers heldModifiers() {
  // GetKeyState's negative value means the key was down when the current message was posted, not
  // at this instant; meta counts either Windows key.
  const auto down = [](int key) { return GetKeyState(key) < 0; };
  return window::Modifiers{.shift = down(VK_SHIFT),
                           .control = down(VK_CONTROL),
                           .alt = down(VK_MENU),
                           .meta = down(VK_LWIN) || down(VK_RWIN)};
}

}  // namespace winui
