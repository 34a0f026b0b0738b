#pragma once
// What the main window and its controls are made of: Windows' class and
// styles for each kind of control in the design, and the window's own styles;
// and the program's icon, which both windows' classes carry.

#include <windows.h>

#include "window/MainDesign.h"

namespace winui {

inline constexpr DWORD kMainWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
inline constexpr DWORD kMainWindowExStyle = WS_EX_CONTROLPARENT;

struct ControlClass {
  const wchar_t* name;  // the registered class: L"BUTTON", WC_EDITW ...
  DWORD style;          // visible child styles included
  DWORD exStyle;
};

ControlClass controlClass(window::ControlKind kind);

// Gives windowClass the program's icon (resource 1 of windowClass.hInstance),
// large and small in the system's sizes.
void setProgramIcons(WNDCLASSEXW& windowClass);

}  // namespace winui
