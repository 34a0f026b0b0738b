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

// The busy pointer, once a reading has found many names, until it is
// destroyed: then the previous pointer comes back.
class BusyWhileReading {
public:
  BusyWhileReading() = default;
  BusyWhileReading(const BusyWhileReading&) = delete;
  BusyWhileReading& operator=(const BusyWhileReading&) = delete;
  ~BusyWhileReading() {
    if (on_) QGuiApplication::restoreOverrideCursor();
  }

  platform::ListingWatch watch() {
    return {static_cast<std::size_t>(FileListBox::kBusyCursorPosition) + 1, [this] {
              if (!on_) {
                on_ = true;
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
              }
            }};
  }

private:
  bool on_ = false;
};

platform::FolderContents platformReader(const std::string& folder, std::string_view maskUtf8, bool withSubfolders,
                                        const platform::ListingWatch& watch) {
  if (withSubfolders) return platform::readFolder(folder, maskUtf8, watch);
  return platform::FolderContents{platform::listFiles(folder, maskUtf8, watch), {}};
}

}  // namespace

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

FileListBox::FileListBox(QWidget* parent)
    : QListView(parent), model_(new FileNameModel(this)), reader_(platformReader) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new ItemHeightDelegate(kItemHeight, this));
  setUniformItemSizes(true);
  setLayoutMode(QListView::SinglePass);
}

int FileListBox::count() const { return static_cast<int>(model_->names().size()); }

const std::string& FileListBox::nameAt(int index) const { return model_->names().at(static_cast<size_t>(index)); }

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
  if (index >= count()) return;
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

void FileListBox::selectFirst() { setSelectedIndex(0); }

std::string FileListBox::selectedFullPath() const {
  const int index = selectedIndex();
  if (index < 0) return {};
  return platform::joinPath(directory_, nameAt(index));
}

int FileListBox::findName(std::string_view name) const {
  const auto& names = model_->names();
  for (size_t i = 0; i < names.size(); ++i) {
    if (platform::compareNamesIgnoringCase(names[i], name) == 0) return static_cast<int>(i);
  }
  return -1;
}

std::string FileListBox::maskBytes() const { return mask_.toUtf8().toStdString(); }

void FileListBox::setFolderReader(FolderReader reader) {
  reader_ = reader ? std::move(reader) : FolderReader(platformReader);
}

std::vector<std::string> FileListBox::readAndFill(const std::string& folder, bool withSubfolders) {
  BusyWhileReading busy;
  platform::FolderContents contents = reader_(folder, maskBytes(), withSubfolders, busy.watch());
  directory_ = folder;
  model_->setNames(std::move(contents.files));
  return std::move(contents.subfolders);
}

void FileListBox::setDirectory(const std::string& folder) { readAndFill(folder, false); }

std::vector<std::string> FileListBox::setDirectoryWithSubfolders(const std::string& folder) {
  return readAndFill(folder, true);
}

void FileListBox::setMask(const QString& mask) {
  if (mask == mask_) return;
  mask_ = mask;
  if (!directory_.empty()) refresh();
}

void FileListBox::refresh() { readAndFill(directory_, false); }

}  // namespace ui
