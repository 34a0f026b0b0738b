/*
 * Remembers, for each widget, how far its right and bottom edges sit from its parent's right and
 * bottom edges as designed, then recomputes its rectangle from the parent's current size on
 * apply(). A widget anchored right and left stretches; anchored right only, it moves. Example:
 * parent designed 400 wide, widget at x=10 and 100 wide, so rightGap is 290. With the parent at
 * 500, right and left give width 500-290-10=200, and right alone moves x to 500-290-100=110.
 */
#include "ui/Anchors.h"

#include <QWidget>

namespace ui {

void Anchors::add(QWidget* widget, const QRect& designed, const QSize& parentDesigned, unsigned anchors) {
  widget->setGeometry(designed);
  const int rightGap = parentDesigned.width() - (designed.x() + designed.width());
  const int bottomGap = parentDesigned.height() - (designed.y() + designed.height());
  entries_.push_back(Entry{widget, anchors, rightGap, bottomGap});
}

void Anchors::apply() const {
  for (const Entry& e : entries_) {
    QWidget* parent = e.widget->parentWidget();
    // A widget without a parent has no size to follow and keeps its place.
    if (!parent) continue;
    QRect r = e.widget->geometry();
    const int pw = parent->width();
    const int ph = parent->height();
    if (e.anchors & AnchorRight) {
      if (e.anchors & AnchorLeft)
        r.setWidth(pw - e.rightGap - r.x());
      else
        r.moveLeft(pw - e.rightGap - r.width());
    }
    if (e.anchors & AnchorBottom) {
      if (e.anchors & AnchorTop)
        r.setHeight(ph - e.bottomGap - r.y());
      else
        r.moveTop(ph - e.bottomGap - r.height());
    }
    if (r != e.widget->geometry()) e.widget->setGeometry(r);
  }
}

// Gives 0 for a widget that was never added, and the first entry's anchors when it was added
// twice.
unsigned Anchors::anchorsOf(const QWidget* widget) const {
  for (const Entry& e : entries_) {
    if (e.widget == widget) return e.anchors;
  }
  return 0;
}

}  // namespace ui
