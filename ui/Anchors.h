#pragma once
// Anchors: a control keeps its distance to the sides of its parent it is
// anchored to. Anchored left and right it stretches with the parent's width;
// right only, it moves with the right edge; likewise top and bottom.

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace ui {

enum Anchor : unsigned {
  AnchorLeft = 1,
  AnchorTop = 2,
  AnchorRight = 4,
  AnchorBottom = 8,
};

class Anchors {
public:
  // Places widget at its designed rectangle inside a parent of the designed
  // client size, and remembers its anchors. Register parents before their
  // children: apply() works in registration order.
  void add(QWidget* widget, const QRect& designed, const QSize& parentDesigned, unsigned anchors);

  // Moves and sizes every registered widget for its parent's current size.
  // Sides that are not anchored keep the widget's current place, so changes
  // made by the program to those sides stay.
  void apply() const;

  unsigned anchorsOf(const QWidget* widget) const;

private:
  struct Entry {
    QWidget* widget;
    unsigned anchors;
    int rightGap;   // parent width - right edge, as designed
    int bottomGap;  // parent height - bottom edge, as designed
  };
  std::vector<Entry> entries_;
};

}  // namespace ui
