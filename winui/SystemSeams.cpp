#include "winui/SystemSeams.h"

#include <shellapi.h>

namespace winui {

SystemSeams systemCalls() {
  SystemSeams calls;
  calls.messageBox = [](HWND owner, const std::wstring& text, const std::wstring& caption, UINT flags) {
    return MessageBoxW(owner, text.c_str(), caption.c_str(), flags);
  };
  calls.openAddress = [](const std::wstring& address) {
    ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  };
  calls.beep = [] { MessageBeep(MB_OK); };
  return calls;
}

SystemSeams& seams() {
  static SystemSeams inUse = systemCalls();
  return inUse;
}

}  // namespace winui
