#pragma once
// Texts at the Windows boundary. The fields' texts are Windows-1251 bytes
// behind the window and UTF-16 in the controls, converted both ways with the
// program's own table (platform/CodePage1251.h), never with the system's
// ANSI code page: every byte comes back as it went in, the no-break space
// and the code page's one undefined byte (0x98) too. Captions, prompts and
// file names are UTF-8 behind the window (platform::toWide, fromWide).

#include <windows.h>

#include <string>
#include <string_view>

namespace winui {

// Windows-1251 bytes as UTF-16, one unit per byte; the way back is
// window::fieldBytes (platform::utf16ToCp1251) on units().
std::wstring wideFromCp1251(std::string_view bytes);

// A wide text's UTF-16 units (wchar_t is one UTF-16 unit on Windows).
inline std::u16string_view units(std::wstring_view text) {
  return std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

// A window's whole text, and setting it.
std::wstring windowText(HWND window);
void setWindowText(HWND window, const std::wstring& text);

}  // namespace winui
