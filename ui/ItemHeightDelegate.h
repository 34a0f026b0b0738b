#pragma once
// Draws list items as usual, but with a fixed item height.

#include <QStyledItemDelegate>

namespace ui {

class ItemHeightDelegate : public QStyledItemDelegate {
public:
  ItemHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(height_);
    return size;
  }

private:
  int height_;
};

}  // namespace ui
