#include "ui/FileListBox.h"

#include "ui/ItemHeightDelegate.h"
#include "ui/WidgetText.h"
#include "window/MainDesign.h"

#include <QItemSelectionModel>

namespace ui {

int FileNameModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant FileNameModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(names_.size())) return {};
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
    return fromFileSystem(names_[static_cast<size_t>(index.row())]);
  return {};
}

void FileNameModel::setNames(std::vector<std::string> names) {
  beginResetModel();
  names_ = std::move(names);
  endResetModel();
}

FileListBox::FileListBox(QWidget* parent) : QListView(parent), model_(new FileNameModel(this)) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new ItemHeightDelegate(window::kFileItemHeight, this));
  setUniformItemSizes(true);
  setLayoutMode(QListView::SinglePass);
}

int FileListBox::count() const { return static_cast<int>(model_->names().size()); }

QString FileListBox::displayNameAt(int index) const {
  return fromFileSystem(model_->names().at(static_cast<size_t>(index)));
}

void FileListBox::setNames(std::vector<std::string> names) { model_->setNames(std::move(names)); }

int FileListBox::selectedIndex() const {
  const QModelIndexList rows = selectionModel()->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void FileListBox::select(int index) {
  const QModelIndex item = model_->index(index);
  // The list is repainted as a whole at the next paint instead of row by row
  // and scroll by scroll: a run moves the selection one row per file, and the
  // view's own repainting of the two rows and scrolling of its picture by one
  // row every time cost more than a small file's job.
  const bool batch = updatesEnabled();
  if (batch) setUpdatesEnabled(false);
  selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
  scrollTo(item);
  if (batch) setUpdatesEnabled(true);
}

}  // namespace ui
