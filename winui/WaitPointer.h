#pragma once
// The wait pointer over every window of the program. Ons and offs come in
// pairs and may nest; while any is on, the windows answer WM_SETCURSOR with
// the wait pointer (a run or a reading works without taking messages, so
// the pointer set at its start stays until it ends).

#include <windows.h>

namespace winui {

void showWaitPointer(bool on);

// A window procedure's answer to WM_SETCURSOR while the wait pointer shows:
// true when it set the pointer.
bool setWaitPointerFor(UINT message);

}  // namespace winui
