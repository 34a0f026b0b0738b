#include "ui/FileListBox.h"

#include "platform/FolderListing.h"
#include "platform/Paths.h"
#include "ui/ItemHeightDelegate.h"
#include "ui/WidgetText.h"

#include <QApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>

namespace ui {

namespace {

// The busy cursor for as long as it lives; the previous one comes back after.
class BusyCursor {
public:
  explicit BusyCursor(bool on) : on_(on) {
    if (on_)
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~BusyCursor() {
    if (on_)
      QGuiApplication::restoreOverrideCursor();
  }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

private:
  bool on_;
};

} // namespace

int FileNameModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant FileNameModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(names_.size()))
    return {};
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
  setItemDelegate(new ItemHeightDelegate(kItemHeight, this));
  setUniformItemSizes(true);
  setLayoutMode(QListView::SinglePass);
}

int FileListBox::count() const { return static_cast<int>(model_->names().size()); }

const std::string& FileListBox::nameAt(int index) const {
  return model_->names().at(static_cast<size_t>(index));
}

QString FileListBox::displayNameAt(int index) const { return fromFileSystem(nameAt(index)); }

int FileListBox::selectedIndex() const {
  const QModelIndexList rows = selectionModel()->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void FileListBox::setSelectedIndex(int index) {
  if (index < 0) {
    selectionModel()->clearSelection();
    return;
  }
  if (index >= count())
    return;
  const QModelIndex item = model_->index(index);
  // The list is repainted as a whole at the next paint instead of row by row
  // and scroll by scroll: a run moves the selection one row per file, and the
  // view's own repainting of the two rows and scrolling of its picture by one
  // row every time cost more than a small file's job.
  const bool batch = updatesEnabled();
  if (batch)
    setUpdatesEnabled(false);
  selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
  scrollTo(item);
  if (batch)
    setUpdatesEnabled(true);
}

void FileListBox::selectFirst() { setSelectedIndex(0); }

std::string FileListBox::selectedFullPath() const {
  const int index = selectedIndex();
  if (index < 0)
    return {};
  return platform::joinPath(directory_, nameAt(index));
}

int FileListBox::findName(std::string_view name) const {
  const auto& names = model_->names();
  for (size_t i = 0; i < names.size(); ++i) {
    if (platform::compareNamesIgnoringCase(names[i], name) == 0)
      return static_cast<int>(i);
  }
  return -1;
}

std::string FileListBox::maskBytes() const { return mask_.toUtf8().toStdString(); }

std::vector<std::string> FileListBox::read(const std::string& folder) const {
  return platform::listFiles(folder, maskBytes());
}

void FileListBox::fill(std::vector<std::string> names) {
  BusyCursor busy(static_cast<int>(names.size()) > kBusyCursorFrom);
  model_->setNames(std::move(names));
}

void FileListBox::setDirectory(const std::string& folder) {
  std::vector<std::string> names = read(folder);
  directory_ = folder;
  fill(std::move(names));
}

std::vector<std::string> FileListBox::setDirectoryWithSubfolders(const std::string& folder) {
  platform::FolderContents contents = platform::readFolder(folder, maskBytes());
  directory_ = folder;
  fill(std::move(contents.files));
  return std::move(contents.subfolders);
}

void FileListBox::setMask(const QString& mask) {
  if (mask == mask_)
    return;
  mask_ = mask;
  if (!directory_.empty())
    refresh();
}

void FileListBox::refresh() { fill(read(directory_)); }

} // namespace ui
