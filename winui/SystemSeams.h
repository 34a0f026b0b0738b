#pragma once
// The calls through which the windows reach the user outside their own
// controls: the message boxes (prompts and the error display), handing an
// address to the program that opens it, and the beep. Tests put function
// objects of their own in place to script and record them; the program
// keeps the real ones.

#include <windows.h>

#include <functional>
#include <string>

namespace winui {

struct SystemSeams {
  // MessageBoxW(owner, text, caption, flags): the button pressed (IDOK, IDYES, IDNO).
  std::function<int(HWND owner, const std::wstring& text, const std::wstring& caption, UINT flags)> messageBox;
  // ShellExecuteW's "open" of an address (a web or mail address).
  std::function<void(const std::wstring& address)> openAddress;
  // MessageBeep(MB_OK): a field refused what it was given.
  std::function<void()> beep;
};

// The seams in use; the real calls unless a test put others in place.
SystemSeams& seams();

}  // namespace winui
