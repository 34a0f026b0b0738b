#include "ui/Appearance.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkThemePalette() {
  const QColor face(49, 54, 59);
  const QColor view(35, 38, 41);
  const QColor text(239, 240, 241);
  const QColor dimText(112, 125, 138);
  QPalette palette(text, face, face.lighter(130), face.darker(150), face.darker(120), text, text, view, face);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
  palette.setColor(QPalette::HighlightedText, text);
  palette.setColor(QPalette::Link, QColor(41, 128, 185));
  palette.setColor(QPalette::ToolTipBase, face);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, dimText);
  palette.setColor(QPalette::AlternateBase, face);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, dimText);
  return palette;
}

QColor readableBackground(const QColor& themed, const QColor& text, const QColor& designed) {
  return contrastRatio(themed, text) >= kMinTextContrast ? themed : designed;
}

AppearanceWatch::AppearanceWatch(QWidget* window, std::function<void()> refresh)
    : QObject(window), window_(window), refresh_(std::move(refresh)) {
  window->installEventFilter(this);
  // A new theme is told to the application object; the top-level window
  // hears of it only when it changes a colour the window leaves to it.
  if (QCoreApplication::instance())
    QCoreApplication::instance()->installEventFilter(this);
}

bool AppearanceWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance()) {
    if (event->type() == QEvent::ApplicationPaletteChange)
      refresh_();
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
  return QObject::eventFilter(watched, event);
}

} // namespace ui
