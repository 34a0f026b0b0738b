#pragma once
// The program's message loop. Before a key reaches the control it was
// typed into, the top-level window that holds the control may take it (Tab
// walks the designed order, Esc closes, Enter opens a folder): the loop
// sends that window kPreviewKey first and dispatches the key only when the
// window leaves it.

#include <windows.h>

namespace winui {

// The message a top-level window gets for a key of its controls: lParam the
// const MSG*; it returns TRUE when it took the key.
UINT previewKeyMessage();

// Runs the loop until WM_QUIT; its exit code.
int runMessageLoop();

// Dispatches every message queued now, as the loop would, and returns when
// none is left (a WM_QUIT found is put back).
void pumpMessages();

}  // namespace winui
