/*
 * Converts Windows-1251 bytes to UTF-16 one unit per byte through the program's own table, and
 * reads or sets a window's whole text.
 */
#include "winui/WinText.h"

#include "platform/CodePage1251.h"

namespace winui {

std::wstring wideFromCp1251(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (const char byte : bytes)
    text.push_back(static_cast<wchar_t>(platform::cp1251ToUnicode(static_cast<unsigned char>(byte))));
  return text;
}

std::wstring windowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // One more unit for the terminator; the text is then cut to the count actually copied, since the
  // length can exceed it and a failure yields empty.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return text;
}

void setWindowText(HWND window, const std::wstring& text) { SetWindowTextW(window, text.c_str()); }

}  // namespace winui
