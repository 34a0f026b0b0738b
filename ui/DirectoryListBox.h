#pragma once
// DLBox: the current folder as the path from the root down to it, followed by
// its subfolders (hidden ones left out), sorted ignoring case. Double-click or
// Enter opens an entry. The file list it drives is re-read for every new
// folder before directoryChanged() is emitted.

#include <QListWidget>

#include <string>

namespace ui {

class FileListBox;

class DirectoryListBox : public QListWidget {
  Q_OBJECT
public:
  static constexpr int kItemHeight = 16;

  explicit DirectoryListBox(QWidget* parent = nullptr);

  // The file list that shows the current folder's files (not owned).
  void setFileList(FileListBox* fileList) { fileList_ = fileList; }

  const std::string& directory() const { return directory_; }
  // Makes path (made absolute and normal, no trailing '/') the current folder:
  // reads its subfolders and has the file list read its files, then emits
  // directoryChanged(). Throws platform::IoError, and then nothing changes.
  void setDirectory(const std::string& path);

  // The full path an entry stands for.
  std::string entryPath(int row) const;
  // Opens an entry: its folder becomes the current folder. Opening the
  // current folder's own entry changes nothing; nothing is read again.
  void openEntry(int row);

  // path made absolute and lexically normal, without a trailing '/' (except "/").
  static std::string normalFolder(const std::string& path);

signals:
  void directoryChanged();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  FileListBox* fileList_ = nullptr;
  std::string directory_;
};

}  // namespace ui
