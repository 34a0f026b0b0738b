#pragma once
// DLBox: the folder list's rows as the presenter gives them, each indented by
// its level, the path's folders open and the subfolders closed. Enter and a
// double click go to the presenter's rules.

#include "window/FolderList.h"
#include "window/Keys.h"

#include <QListWidget>

#include <functional>
#include <vector>

namespace ui {

class DirectoryListBox : public QListWidget {
  Q_OBJECT
public:
  explicit DirectoryListBox(QWidget* parent = nullptr);

  void setRows(const std::vector<window::FolderRow>& rows, int currentRow);

  // Where keys and double clicks go (the presenter's folderListKey and
  // folderListDoubleClick): true when taken. A double click off the rows
  // gives the row -1.
  std::function<bool(window::Key, window::Modifiers)> onKey;
  std::function<bool(window::MouseButton, int)> onDoubleClick;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace ui
