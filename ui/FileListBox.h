#pragma once
// FLBox: the names the presenter lists, kept as the file system's bytes and
// shown decoded from them. Single selection, no icons.

#include <QAbstractListModel>
#include <QListView>
#include <QString>

#include <string>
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
  explicit FileListBox(QWidget* parent = nullptr);

  int count() const;
  // The text shown for the name at index.
  QString displayNameAt(int index) const;
  // The names in list order; nothing selected.
  void setNames(std::vector<std::string> names);

  // -1 when nothing is selected.
  int selectedIndex() const;
  // Selects the name at index (0 <= index < count), makes it current and
  // scrolls it into view.
  void select(int index);

private:
  FileNameModel* model_;
};

}  // namespace ui
