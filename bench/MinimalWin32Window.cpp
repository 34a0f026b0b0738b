// The smallest Windows program that shows a window with one line of text: the
// yardstick for Parloven's start-up on Windows (bench/run-all.sh).

#include <windows.h>

namespace {

// Handles only WM_DESTROY itself: PostQuitMessage(0) makes GetMessageW return 0 and ends the loop
// in wWinMain. Every other message, the close button among them, goes to DefWindowProcW, which
// destroys the window on close.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  // A system colour index plus one stands for that colour's brush. The class then paints the
  // dialog-face background itself.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"MinimalWindow";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"MinimalWindow", L"Minimal window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 600, 400, nullptr, nullptr, instance, nullptr);
  CreateWindowExW(0, L"STATIC", L"One line of text", WS_CHILD | WS_VISIBLE, 16, 16, 300, 16, window, nullptr,
                  instance, nullptr);
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  // GetMessageW returns 0 on WM_QUIT and -1 on failure, so the loop stops in both cases.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // After WM_QUIT, wParam holds the code given to PostQuitMessage, which is 0 here.
  return static_cast<int>(message.wParam);
}
