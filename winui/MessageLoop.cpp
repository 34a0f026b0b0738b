#include "winui/MessageLoop.h"

namespace winui {

UINT previewKeyMessage() {
  static const UINT message = RegisterWindowMessageW(L"Parloven.PreviewKey");
  return message;
}

namespace {

// Offers a queued message to the top-level window of its window (keys only):
// true when it was taken there and must not be dispatched.
bool previewKey(const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      break;
    default:
      return false;
  }
  HWND top = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (!top) return false;
  return SendMessageW(top, previewKeyMessage(), 0, reinterpret_cast<LPARAM>(&message)) != 0;
}

void dispatch(const MSG& message) {
  if (previewKey(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

int runMessageLoop() {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) return 1;
    dispatch(message);
  }
}

void pumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    dispatch(message);
  }
}

}  // namespace winui
