#pragma once
// The windows' colours (window/Colours.h) on Qt's palettes, and the watch
// that keeps a window's fonts and colours right when its screen's scale or
// the theme changes.

#include "window/Colours.h"

#include <QColor>
#include <QObject>
#include <QPalette>

#include <functional>

class QWidget;

namespace ui {

QColor qColor(const window::Colour& colour);
window::Colour colourOf(const QColor& colour);

// A dark palette with the colours of KDE's Breeze Dark (light text on
// dark faces and views), for pictures and tests of a dark desktop.
QPalette darkThemePalette();

// Sets palette's highlight and highlighted text in every colour group
// (active, inactive, disabled) to the theme's, the highlight made readable
// (window::readableHighlight): a selected item reads under any theme and in
// any state.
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
