#pragma once
// The fonts the windows were designed with (window/Fonts.h), or their
// closest stand-ins here.
//
// Each font is looked up by family in the font database. At a device pixel
// ratio of 1 the design's own faces are used, bitmap faces included; at any
// other ratio (a high-density screen, QT_SCALE_FACTOR, fractional scaling)
// only scalable faces are, since a bitmap face keeps its 1x glyphs there and
// only its advances grow.

#include <QFont>
#include <QString>
#include <QStringList>

namespace ui {

// Makes the stand-in faces that fontconfig does not know (Wine's look-alikes
// of the Windows fonts) known to the font database, for the design families
// it lacks. Safe to call again.
void loadDesignFonts();

// "MS Sans Serif" with a character height of 11 pixels (bold on request).
QFont sansSerifFont(bool bold = false, qreal devicePixelRatio = 1.0);
// "Tahoma" with the given character height in pixels.
QFont tahomaFont(int characterHeightPx, qreal devicePixelRatio = 1.0);
// "Times New Roman" with the given character height in pixels.
QFont timesFont(int characterHeightPx, bool bold = false, qreal devicePixelRatio = 1.0);

// The first of families the font database has (a scalable one when
// scalableOnly: window::chooseFamily), or the system's general font family
// when it has none.
QString firstInstalledFamily(const QStringList& families, bool scalableOnly);

}  // namespace ui
