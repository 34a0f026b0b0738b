#pragma once
// Texts at the Windows boundary. The fields' texts are Windows-1251 bytes
// behind the window and UTF-16 in the controls, converted both ways with the
// program's own table (platform/CodePage1251.h), never with the system's
// ANSI code page: every byte comes back as it went in, the no-break space
// and the code page's one undefined byte (0x98) too. Captions, prompts and
// file names are UTF-8 behind the window (platform::toWide, fromWide).

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace winui {

// Windows-1251 bytes as UTF-16, one unit per byte.
std::wstring wideFromCp1251(std::string_view bytes);
// UTF-16 as Windows-1251 bytes, exactly; nothing when a unit is not a
// character of the code page (a surrogate never is).
std::optional<std::string> cp1251FromWide(std::wstring_view text);

// A window's whole text, and setting it.
std::wstring windowText(HWND window);
void setWindowText(HWND window, const std::wstring& text);

}  // namespace winui
