#include "ui/DirectoryListBox.h"

#include "ui/ErrorDisplay.h"

#include "platform/FolderListing.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "ui/FileListBox.h"
#include "ui/ItemHeightDelegate.h"
#include "ui/WidgetText.h"

#include <QByteArray>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <vector>

namespace ui {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndentPx = 8;

// Entries are indented by their depth below the root.
class FolderDelegate : public ItemHeightDelegate {
public:
  using ItemHeightDelegate::ItemHeightDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem indented(option);
    indented.rect.adjust(index.data(kLevelRole).toInt() * kIndentPx, 0, 0, 0);
    ItemHeightDelegate::paint(painter, indented, index);
  }
};

QByteArray bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new FolderDelegate(kItemHeight, this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setIconSize(QSize(14, 14));
}

std::string DirectoryListBox::normalFolder(const std::string& path) { return platform::normalFolder(path); }

void DirectoryListBox::setDirectory(const std::string& path) {
  const std::string folder = normalFolder(path);
  // The folder is read once for both lists.
  const std::vector<std::string> subfolders =
      fileList_ ? fileList_->setDirectoryWithSubfolders(folder) : platform::listSubfolders(folder);
  directory_ = folder;

  // The path from the root down, then the subfolders.
  std::vector<std::string> parts;
  {
    size_t start = 1;
    while (start < folder.size()) {
      size_t end = folder.find('/', start);
      if (end == std::string::npos) end = folder.size();
      parts.push_back(folder.substr(start, end - start));
      start = end + 1;
    }
  }
  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);

  clear();
  auto addEntry = [&](const QString& text, const std::string& fullPath, int level, const QIcon& icon) {
    auto* item = new QListWidgetItem(icon, text);
    item->setData(kPathRole, bytes(fullPath));
    item->setData(kLevelRole, level);
    addItem(item);
  };
  addEntry(QStringLiteral("/"), "/", 0, openIcon);
  std::string walked;
  for (size_t i = 0; i < parts.size(); ++i) {
    walked += "/" + parts[i];
    addEntry(fromFileSystem(parts[i]), walked, static_cast<int>(i) + 1, openIcon);
  }
  const int currentRow = static_cast<int>(parts.size());
  for (const std::string& name : subfolders)
    addEntry(fromFileSystem(name), platform::joinPath(folder, name), currentRow + 1, closedIcon);
  setCurrentRow(currentRow);

  emit directoryChanged();
}

std::string DirectoryListBox::entryPath(int row) const {
  const QListWidgetItem* entry = item(row);
  if (!entry) return {};
  const QByteArray path = entry->data(kPathRole).toByteArray();
  return std::string(path.constData(), static_cast<size_t>(path.size()));
}

void DirectoryListBox::openEntry(int row) {
  if (row < 0 || row >= count()) return;
  const std::string path = entryPath(row);
  if (path == directory_) return;  // the current folder's own entry: no change of folder
  setDirectory(path);
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    runHandler([this] { openEntry(currentRow()); });
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

void DirectoryListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && index.isValid()) {
    runHandler([&] { openEntry(index.row()); });
    event->accept();
    return;
  }
  QListWidget::mouseDoubleClickEvent(event);
}

}  // namespace ui
