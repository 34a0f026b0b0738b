#pragma once
// The fonts the windows were designed with, or their closest stand-ins here.

#include <QFont>

namespace ui {

// Registers the stand-in font files once (safe to call again).
void loadDesignFonts();

// "MS Sans Serif" with a character height of 11 pixels (bold on request).
QFont sansSerifFont(bool bold = false);
// "Tahoma" with the given character height in pixels.
QFont tahomaFont(int characterHeightPx);
// "Times New Roman" with the given character height in pixels.
QFont timesFont(int characterHeightPx, bool bold = false);

} // namespace ui
