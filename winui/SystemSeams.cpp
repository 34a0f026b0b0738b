#include "winui/SystemSeams.h"

#include <objbase.h>
#include <shellapi.h>

namespace winui {

namespace {

// COM on this thread, as ShellExecuteW wants it for the handlers it may hand
// an address to: taken up the first time an address is opened, rather than
// at the start, and kept until the program ends.
void comOnThisThread() {
  thread_local const HRESULT taken = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  static_cast<void>(taken);
}

// The real calls.
SystemSeams systemCalls() {
  SystemSeams calls;
  calls.messageBox = [](HWND owner, const std::wstring& text, const std::wstring& caption, UINT flags) {
    return MessageBoxW(owner, text.c_str(), caption.c_str(), flags);
  };
  calls.openAddress = [](const std::wstring& address) {
    comOnThisThread();
    ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  };
  calls.beep = [] { MessageBeep(MB_OK); };
  return calls;
}

}  // namespace

SystemSeams& seams() {
  static SystemSeams inUse = systemCalls();
  return inUse;
}

}  // namespace winui
