/*
 * Fills a list widget with the presenter's folder rows, each with an open or closed folder icon
 * and its level stored on the item. A delegate indents each row by that level. Keys and double
 * clicks go first to the onKey and onDoubleClick callbacks, and only to the list's default
 * handling when no callback is set or it returns false.
 */
#include "ui/DirectoryListBox.h"

#include "ui/ItemHeightDelegate.h"
#include "ui/QtKeys.h"
#include "ui/WidgetText.h"
#include "window/MainDesign.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace ui {

namespace {

// The custom role holding a row's depth, read back by the delegate.
constexpr int kLevelRole = Qt::UserRole + 1;

// Entries are indented by their depth below the root.
class FolderDelegate : public ItemHeightDelegate {
public:
  using ItemHeightDelegate::ItemHeightDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem indented(option);
    // The item rectangle's left edge moves right by level times the indent, so a row at level 2
    // starts two indents in, icon included.
    indented.rect.adjust(index.data(kLevelRole).toInt() * window::kFolderIndent, 0, 0, 0);
    ItemHeightDelegate::paint(painter, indented, index);
  }
};

}  // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
  // The delegate is parented to the list, which owns and deletes it.
  setItemDelegate(new FolderDelegate(window::kFolderItemHeight, this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setIconSize(QSize(window::kFolderIconSize, window::kFolderIconSize));
}

void DirectoryListBox::setRows(const std::vector<window::FolderRow>& rows, int currentRow) {
  // The icons come from the current style, once per fill, and are shared by every row.
  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
  // The old items are deleted before the new rows are added, so row numbers match the presenter's
  // vector.
  clear();
  for (const window::FolderRow& row : rows) {
    auto* item = new QListWidgetItem(row.open ? openIcon : closedIcon, fromFileSystem(row.text));
    item->setData(kLevelRole, row.level);
    addItem(item);
  }
  setCurrentRow(currentRow);
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
  if (onKey && onKey(keyOf(event), modifiersOf(event->modifiers()))) {
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

void DirectoryListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // A click below the last row maps to an invalid index and is reported as row -1.
  if (onDoubleClick && onDoubleClick(buttonOf(event->button()), index.isValid() ? index.row() : -1)) {
    event->accept();
    return;
  }
  QListWidget::mouseDoubleClickEvent(event);
}

}  // namespace ui
