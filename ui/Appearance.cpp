/*
 * Converts between window::Colour and QColor, builds a dark palette and makes a palette's
 * selection colours readable through window::readableHighlight. AppearanceWatch is an
 * application-wide event filter that calls its refresh function on theme, screen, scale and show
 * events. Refresh decides for itself whether anything changed.
 */
#include "ui/Appearance.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace ui {

// Only red, green and blue cross over: the QColor is opaque, and colourOf drops any alpha.
QColor qColor(const window::Colour& colour) { return QColor(colour.red, colour.green, colour.blue); }

window::Colour colourOf(const QColor& colour) {
  return window::Colour{colour.red(), colour.green(), colour.blue()};
}

QPalette darkThemePalette() {
  const QColor face(49, 54, 59);
  const QColor view(35, 38, 41);
  const QColor text(239, 240, 241);
  const QColor dimText(112, 125, 138);
  // The arguments are window text, button, light, dark, mid, text, bright text, base and window,
  // so buttons and the window take the face colour and views take the darker view colour.
  QPalette palette(text, face, face.lighter(130), face.darker(150), face.darker(120), text, text, view, face);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
  palette.setColor(QPalette::HighlightedText, text);
  palette.setColor(QPalette::Link, QColor(41, 128, 185));
  palette.setColor(QPalette::ToolTipBase, face);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, dimText);
  palette.setColor(QPalette::AlternateBase, face);
  // Only disabled text roles are dimmed, leaving active and inactive text at full brightness.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, dimText);
  return palette;
}

void setReadableSelection(QPalette& palette, const QPalette& theme) {
  // Each group is set on its own, so an inactive or disabled selection takes that group's theme
  // colours and not the active ones.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor text = theme.color(group, QPalette::HighlightedText);
    const QColor highlight = theme.color(group, QPalette::Highlight);
    const window::Colour readable = window::readableHighlight(colourOf(highlight), colourOf(text));
    // The theme's own colour while it reads: kept as the theme gave it.
    palette.setColor(group, QPalette::Highlight, readable == colourOf(highlight) ? highlight : qColor(readable));
    palette.setColor(group, QPalette::HighlightedText, text);
  }
}

AppearanceWatch::AppearanceWatch(QWidget* window, std::function<void()> refresh)
    : QObject(window), window_(window), refresh_(std::move(refresh)) {
  // A new theme is told to the application object; the top-level window
  // hears of it only when it changes a colour the window leaves to it.
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

// An application-wide filter sees every object's events, so one filter serves both the
// application's palette change and the window's own events.
bool AppearanceWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance()) {
    if (event->type() == QEvent::ApplicationPaletteChange) refresh_();
  } else if (watched == window_) {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::ScreenChangeInternal:
      case QEvent::ApplicationPaletteChange:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
      case QEvent::DevicePixelRatioChange:
#endif
        refresh_();
        break;
      default:
        break;
    }
  }
  // The base filter's result passes each event on, so the watch only observes and never swallows
  // an event.
  return QObject::eventFilter(watched, event);
}

}  // namespace ui
