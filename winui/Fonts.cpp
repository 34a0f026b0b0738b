/*
 * Builds the GDI fonts the windows draw with and measures captions in design pixels. makeFont lets
 * window::chooseFamily pick the first usable family, probing each candidate through installedFace,
 * which enumerates the family's Cyrillic faces on the screen and has noteFace grade what comes
 * back. When no family is chosen, it falls back to the system message font's family. labelSize
 * turns measured device pixels back into 96-dot-per-inch units, rounding up.
 */
#include "winui/Fonts.h"

#include "platform/WideText.h"

#include <algorithm>

namespace winui {

namespace {

// Enumeration callback: found points at the FaceKind that installedFace is building. Returning 1
// keeps the enumeration going, so a scalable face listed after a raster one still raises the
// result to Scalable.
int CALLBACK noteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD fontType, LPARAM found) {
  auto& kind = *reinterpret_cast<window::FaceKind*>(found);
  // A family may come as several faces; one scalable face makes it scalable.
  if (fontType & RASTER_FONTTYPE) {
    // A raster face only turns Missing into Bitmap and never lowers a Scalable found earlier.
    if (kind == window::FaceKind::Missing) kind = window::FaceKind::Bitmap;
  } else {
    kind = window::FaceKind::Scalable;
  }
  return 1;
}

// Returns an empty name when the metrics cannot be read; makeFont then leaves the face name empty,
// and the font mapper chooses by charset and FF_SWISS alone.
std::wstring systemMessageFamily() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) return L"";
  return metrics.lfMessageFont.lfFaceName;
}

// What the system has of family, for Cyrillic text.
window::FaceKind installedFace(std::string_view family) {
  const std::wstring name = platform::toWide(family);
  LOGFONTW wanted{};
  wanted.lfCharSet = RUSSIAN_CHARSET;  // the faces that hold the windows' Cyrillic texts
  // A name that leaves no room for the terminator counts as Missing rather than being cut to some
  // other name; wanted is zeroed, so the copy stays terminated.
  if (name.size() >= LF_FACESIZE) return window::FaceKind::Missing;
  std::copy(name.begin(), name.end(), wanted.lfFaceName);
  window::FaceKind kind = window::FaceKind::Missing;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, noteFace, reinterpret_cast<LPARAM>(&kind), 0);
  ReleaseDC(nullptr, screen);
  return kind;
}

}  // namespace

Font makeFont(std::span<const char* const> families, int characterHeight, UINT dpi, FontStyle style) {
  std::wstring family = platform::toWide(window::chooseFamily(families, dpi != 96, installedFace));
  if (family.empty()) family = systemMessageFamily();
  LOGFONTW font{};
  // MulDiv rounds: a height of 13 at 144 dpi gives 19.5, rounded to 20, so lfHeight is -20.
  font.lfHeight = -scaled(characterHeight, dpi);  // negative: the character height, leading left out
  font.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
  font.lfUnderline = style.underline ? TRUE : FALSE;
  font.lfCharSet = RUSSIAN_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
  // Cut so the zeroed last slot stays the terminator.
  const std::size_t length = std::min<std::size_t>(family.size(), LF_FACESIZE - 1);
  std::copy_n(family.begin(), length, font.lfFaceName);
  return Font(CreateFontIndirectW(&font));
}

window::Size labelSize(HDC dc, const std::wstring& caption, UINT dpi) {
  SIZE extent{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // Rounds up: a 101-pixel extent at 144 dpi gives (9696 + 143) / 144 = 68, and 68 scaled back is
  // 102, not less than 101.
  const auto up = [dpi](int pixels) { return (pixels * 96 + static_cast<int>(dpi) - 1) / static_cast<int>(dpi); };
  return window::Size{up(extent.cx), up(metrics.tmHeight)};
}

}  // namespace winui
