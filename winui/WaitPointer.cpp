#include "winui/WaitPointer.h"

namespace winui {

namespace {

int shown = 0;

// The pointer the window under it asks for, now: WM_SETCURSOR as a move of
// the mouse would send it, when the window is one of this thread's.
void askWindowUnderPointer() {
  POINT at;
  if (!GetCursorPos(&at)) return;
  HWND under = WindowFromPoint(at);
  if (!under || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId()) {
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    return;
  }
  const LRESULT hit = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
  SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(hit, WM_MOUSEMOVE));
}

}  // namespace

void showWaitPointer(bool on) {
  shown += on ? 1 : -1;
  if (shown < 0) shown = 0;
  if (shown > 0)
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  else
    askWindowUnderPointer();
}

bool setWaitPointerFor(UINT message) {
  if (message != WM_SETCURSOR || shown == 0) return false;
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  return true;
}

}  // namespace winui
