#pragma once
// FLBox: the files of one folder that the mask matches, as listed by
// platform::listFiles. Names are kept as the file system's bytes; what is
// shown is decoded from them. Single selection, no icons.

#include "platform/FolderListing.h"

#include <QAbstractListModel>
#include <QListView>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The names as a list model, filled in one go.
class FileNameModel : public QAbstractListModel {
  Q_OBJECT
public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const std::vector<std::string>& names() const { return names_; }
  void setNames(std::vector<std::string> names);

private:
  std::vector<std::string> names_;
};

class FileListBox : public QListView {
  Q_OBJECT
public:
  // While a folder is read, the pointer is the busy cursor from the moment
  // a name is found for this position of the list (counted from 0) until
  // the reading ends, also when it fails.
  static constexpr int kBusyCursorPosition = 100;
  static constexpr int kItemHeight = 13;

  // How a folder is read: its files that maskUtf8 matches, and its
  // subfolders when asked for; watch is told as the names are found.
  using FolderReader =
      std::function<platform::FolderContents(const std::string& folder, std::string_view maskUtf8,
                                             bool withSubfolders, const platform::ListingWatch& watch)>;
  // The platform's listing unless another reader is given (an empty one
  // brings the platform's back).
  void setFolderReader(FolderReader reader);

  explicit FileListBox(QWidget* parent = nullptr);

  int count() const;
  // The stored name at index (file-system bytes) and the text shown for it.
  const std::string& nameAt(int index) const;
  QString displayNameAt(int index) const;
  const std::vector<std::string>& names() const { return model_->names(); }

  // -1 when nothing is selected.
  int selectedIndex() const;
  // Selects index; a negative one clears the selection; one at or past the
  // count selects nothing new (the selection stays as it was).
  void setSelectedIndex(int index);
  void selectFirst();
  // Folder and selected name joined by one '/'; empty when nothing is selected.
  std::string selectedFullPath() const;
  // First index whose name equals name ignoring letter case, or -1.
  int findName(std::string_view name) const;

  const std::string& directory() const { return directory_; }
  // Lists folder with the current mask. Throws platform::IoError; the list
  // then keeps its folder and names.
  void setDirectory(const std::string& folder);
  // The same, returning the folder's subfolders from the same reading of it.
  std::vector<std::string> setDirectoryWithSubfolders(const std::string& folder);
  const QString& mask() const { return mask_; }
  // Takes the mask; the list is re-read when it differs from the one before.
  // Throws platform::IoError (the list keeps its names, the new mask stays).
  void setMask(const QString& mask);
  // Reads the folder again with the mask; the selection is lost. Throws
  // platform::IoError, the list then keeps its names.
  void refresh();

private:
  std::string maskBytes() const;
  // Reads folder and puts its names in the list (the busy pointer meanwhile
  // when it holds many); returns the subfolders when asked for them.
  std::vector<std::string> readAndFill(const std::string& folder, bool withSubfolders);

  FileNameModel* model_;
  FolderReader reader_;
  std::string directory_;
  QString mask_ = QStringLiteral("*.*");
};

}  // namespace ui
