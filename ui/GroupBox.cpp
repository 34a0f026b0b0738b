/*
 * Paints a group box as an etched frame whose top edge runs through the caption, then paints the
 * caption on the background colour so the line does not show behind it.
 */
#include "ui/GroupBox.h"

#include "window/MainDesign.h"

#include <QPainter>

namespace ui {

GroupBox::GroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void GroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  // Half the font's line height puts the frame's top edge through the caption's middle.
  const int frameTop = metrics.height() / 2;
  const int right = width() - 1;
  const int bottom = height() - 1;

  // Etched frame: a shadow line with a light line right inside/below it.
  painter.setPen(palette().color(QPalette::Dark));
  // The dark rectangle stops one pixel short of the right and bottom edges, leaving room for the
  // light outer lines drawn there.
  painter.drawRect(0, frameTop, right - 1, bottom - 1 - frameTop);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(1, frameTop + 1, right - 2, frameTop + 1);
  painter.drawLine(1, frameTop + 1, 1, bottom - 2);
  painter.drawLine(0, bottom, right, bottom);
  painter.drawLine(right, frameTop, right, bottom);

  // The caption, on the window's background.
  const QString caption = title();
  if (caption.isEmpty()) return;
  const QRect captionRect(window::kGroupCaptionLeft, 0, metrics.horizontalAdvance(caption), metrics.height());
  // The caption's width is its measured advance, so only the frame line under the text is hidden.
  painter.fillRect(captionRect, palette().color(backgroundRole()));
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

}  // namespace ui
