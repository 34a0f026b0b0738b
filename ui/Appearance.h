#pragma once
// Colours that stay readable under any desktop theme, and the watch that
// keeps a window's fonts and colours right when its screen's scale or the
// theme changes.
//
// Where the design fixes a text colour (navy in the main window), it also
// stands on a light background of the design's. The theme's background is
// kept while the text reads on it; under a dark theme the design's light
// colour takes its place, so the text keeps its contrast.

#include <QColor>
#include <QObject>
#include <QPalette>

#include <functional>

class QWidget;

namespace ui {

// WCAG 2 contrast ratio of two opaque colours: from 1 (same luminance) to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast a text keeps with what it stands on (WCAG AA).
inline constexpr double kMinTextContrast = 4.5;

// Windows' button face with visual styles, the window's designed background.
inline const QColor kButtonFace{240, 240, 240};
// The classic shades of a 3-D edge on that face.
inline const QColor kEdgeLight{255, 255, 255};
inline const QColor kEdgeMidlight{227, 227, 227};
inline const QColor kEdgeDark{160, 160, 160};
inline const QColor kEdgeShadow{105, 105, 105};
// The window colour of the design: white, behind check marks.
inline const QColor kWindowWhite{255, 255, 255};

// A dark palette with the colours of KDE's Breeze Dark (light text on
// dark faces and views), for pictures and tests of a dark desktop.
QPalette darkThemePalette();

// themed when text reads on it, otherwise designed.
QColor readableBackground(const QColor& themed, const QColor& text, const QColor& designed);

// The highlight behind a selected item's text: the theme's own while text
// reads on it; otherwise the same hue made darker (lighter, should the text
// be the darker of the two) by the least step that makes text read on it.
QColor readableHighlight(const QColor& highlight, const QColor& text);

// Sets palette's highlight and highlighted text in every colour group
// (active, inactive, disabled) to the theme's, the highlight made readable
// as above: a selected item reads under any theme and in any state.
void setReadableSelection(QPalette& palette, const QPalette& theme);

// Calls refresh whenever what window draws with may have changed: it is
// shown, it moves to another screen (whose scale may differ), or the
// application's palette (the theme) changes. refresh sees for itself
// whether anything did. Owned by window.
class AppearanceWatch : public QObject {
public:
  AppearanceWatch(QWidget* window, std::function<void()> refresh);
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* window_;
  std::function<void()> refresh_;
};

}  // namespace ui
