#pragma once
// The design's fonts as GDI fonts for a screen of a given density
// (window/Fonts.h): the design's family or its closest stand-in the system
// has with the Cyrillic letters the windows show (window/FontFamily.h), at
// the design's character height scaled from 96 dots per inch.

#include <windows.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "window/FontFamily.h"
#include "window/Geometry.h"

namespace winui {

// An owned GDI font.
struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

struct FontStyle {
  bool bold = false;
  bool underline = false;
};

// A font of the first family of families the system has (window::chooseFamily;
// scaled when dpi is not 96), characterHeight pixels high at 96 dots per
// inch. Without any of them, the system's message font's family.
Font makeFont(std::span<const char* const> families, int characterHeight, UINT dpi, FontStyle style = {});

// v at 96 dots per inch scaled to dpi, and back (rounded to the nearest).
inline int scaled(int v, UINT dpi) { return MulDiv(v, static_cast<int>(dpi), 96); }
inline int unscaled(int v, UINT dpi) { return MulDiv(v, 96, static_cast<int>(dpi)); }

// A label's size for its caption in the font selected into dc, at 96 dots
// per inch for a screen of dpi: rounded up, so that scaled back the label is
// never narrower than its caption.
window::Size labelSize(HDC dc, const std::wstring& caption, UINT dpi);

}  // namespace winui
