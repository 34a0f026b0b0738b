#pragma once
// A group box drawn the classic way: an etched frame whose top edge runs
// through the middle of the caption, the caption at the left over it.
// Children are placed in the box's own coordinates, caption included.

#include <QGroupBox>

namespace ui {

class GroupBox : public QGroupBox {
  Q_OBJECT
public:
  GroupBox(const QString& caption, QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
