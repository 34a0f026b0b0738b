// Parloven's main window with nothing but its controls: the same window
// class styles, the same controls of the same Windows classes, captions and
// fonts at the design's places, shown and painted; no settings, no folder
// listing, no drawing of its own. The start-up benchmark (bench/run-all.sh)
// shows how much of Parloven's start-up under Wine is the making and
// painting of these controls alone.

#include "platform/WideText.h"
#include "window/Fonts.h"
#include "window/MainDesign.h"
#include "winui/ControlClasses.h"
#include "winui/Fonts.h"

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <string>

namespace {

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, w, l);
}

// A group box as the program paints it (Wine's own paints over the group's
// labels): the window's background, an etched frame and the caption.
LRESULT CALLBACK groupProcedure(HWND group, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(group, &paint);
      RECT r;
      GetClientRect(group, &r);
      FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(group, WM_GETFONT, 0, 0)));
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc, &metrics);
      RECT frame{r.left, r.top + metrics.tmHeight / 2, r.right, r.bottom};
      DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
      wchar_t caption[128];
      const int length = GetWindowTextW(group, caption, 128);
      RECT text{8, 0, r.right, metrics.tmHeight};
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      DrawTextW(dc, caption, length, &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
      SelectObject(dc, old);
      EndPaint(group, &paint);
      return 0;
    }
    case WM_CTLCOLORSTATIC:
      SetBkColor(reinterpret_cast<HDC>(w), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    default:
      return DefSubclassProc(group, message, w, l);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"ControlsOnly";
  RegisterClassW(&windowClass);
  HWND window =
      CreateWindowExW(winui::kMainWindowExStyle, L"ControlsOnly", L"Controls only", winui::kMainWindowStyle,
                      CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, nullptr);
  const UINT dpi = GetDpiForWindow(window);
  RECT outer{0, 0, winui::scaled(window::kDesignedClient.width, dpi),
             winui::scaled(window::kDesignedClient.height, dpi)};
  AdjustWindowRectExForDpi(&outer, winui::kMainWindowStyle, FALSE, winui::kMainWindowExStyle, dpi);
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  const winui::Font font = winui::makeFont(window::kSansFamilies, window::kSansHeight, dpi);
  const winui::Font bold =
      winui::makeFont(window::kSansFamilies, window::kSansHeight, dpi, winui::FontStyle{.bold = true});
  // Placed by the design's layout rule, the labels as large as their
  // captions, as the program places them.
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font.get());
  const window::MainLayout layout = window::mainLayout(window::kDesignedClient, [&](window::ControlId id) {
    return winui::labelSize(dc, platform::toWide(window::controlDesign(id).caption), dpi);
  });
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  std::array<HWND, window::kControlCount> made{};
  for (const window::ControlDesign& c : window::mainControls()) {
    winui::ControlClass kindClass = winui::controlClass(c.kind);
    // The program shows the one-line fields at first.
    if (c.kind == window::ControlKind::MemoField) kindClass.style &= ~WS_VISIBLE;
    const window::Rect& r = layout[static_cast<std::size_t>(c.id)];
    const auto s = [dpi](int v) { return winui::scaled(v, dpi); };
    HWND control = CreateWindowExW(
        kindClass.exStyle, kindClass.name, platform::toWide(c.caption).c_str(), kindClass.style, s(r.x), s(r.y),
        s(r.x + r.width) - s(r.x), s(r.y + r.height) - s(r.y),
        c.parent ? made[static_cast<std::size_t>(*c.parent)] : window, nullptr, instance, nullptr);
    made[static_cast<std::size_t>(c.id)] = control;
    if (c.kind == window::ControlKind::GroupBox) SetWindowSubclass(control, groupProcedure, 1, 0);
    SendMessageW(control, WM_SETFONT,
                 reinterpret_cast<WPARAM>(c.kind == window::ControlKind::Button ? bold.get() : font.get()),
                 FALSE);
  }
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
