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

}  // namespace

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

QColor readableHighlight(const QColor& highlight, const QColor& text) {
  if (contrastRatio(highlight, text) >= kMinTextContrast) return highlight;
  // Darker is scaling every channel down, lighter is moving every channel
  // toward white: either keeps the hue. A step of 255 reaches black or white,
  // and one of the two always gives a text 4.58:1 at least.
  const auto stepped = [&](bool darker, int step) {
    const auto channel = [&](int c) {
      return darker ? (c * (255 - step) + 127) / 255 : c + ((255 - c) * step + 127) / 255;
    };
    return QColor(channel(highlight.red()), channel(highlight.green()), channel(highlight.blue()));
  };
  bool darker = luminance(text) >= luminance(highlight);
  if (contrastRatio(stepped(darker, 255), text) < kMinTextContrast) darker = !darker;
  // Once a step reaches the contrast, every larger step keeps it: the least
  // step that reaches it.
  int low = 0;
  int high = 255;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (contrastRatio(stepped(darker, middle), text) >= kMinTextContrast)
      high = middle;
    else
      low = middle + 1;
  }
  return stepped(darker, high);
}

void setReadableSelection(QPalette& palette, const QPalette& theme) {
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor text = theme.color(group, QPalette::HighlightedText);
    palette.setColor(group, QPalette::Highlight,
                     readableHighlight(theme.color(group, QPalette::Highlight), text));
    palette.setColor(group, QPalette::HighlightedText, text);
  }
}

AppearanceWatch::AppearanceWatch(QWidget* window, std::function<void()> refresh)
    : QObject(window), window_(window), refresh_(std::move(refresh)) {
  // A new theme is told to the application object; the top-level window
  // hears of it only when it changes a colour the window leaves to it.
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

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
  return QObject::eventFilter(watched, event);
}

}  // namespace ui
