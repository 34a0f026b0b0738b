#pragma once
// The design's colours (window/Colours.h) as GDI colours, and whether the
// system's high-contrast colours are in use.

#include "window/Colours.h"

#include <windows.h>

namespace winui {

inline COLORREF colorRef(const window::Colour& c) {
  return RGB(static_cast<BYTE>(c.red), static_cast<BYTE>(c.green), static_cast<BYTE>(c.blue));
}
inline window::Colour colourOf(COLORREF c) { return window::Colour{GetRValue(c), GetGValue(c), GetBValue(c)}; }

inline bool systemHighContrast() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, contrast.cbSize, &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace winui
