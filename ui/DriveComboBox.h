#pragma once
// DCBox: the drives (the root and the mounted file systems a person browses),
// shown by mount path and label. Choosing one makes the folder list show that
// drive's current folder: the last folder visited on it, at first its root.
// The folder list's folder decides which drive is shown (the mount with the
// longest path holding it).

#include "platform/Drives.h"

#include <QComboBox>

#include <string>
#include <vector>

namespace ui {

class DirectoryListBox;

class DriveComboBox : public QComboBox {
  Q_OBJECT
public:
  // The drives of this system (platform::listDrives), the root at least.
  explicit DriveComboBox(QWidget* parent = nullptr);
  // The given drives (tests).
  DriveComboBox(std::vector<platform::Drive> drives, QWidget* parent);

  // Links the folder list: its folder changes move the selector.
  void setDirectoryList(DirectoryListBox* list);

  const std::vector<platform::Drive>& drives() const { return drives_; }
  // The current folder remembered for a drive.
  const std::string& driveFolder(int index) const { return folders_.at(static_cast<size_t>(index)); }

  // The user chose a drive: the folder list shows that drive's current folder.
  // Choosing the drive already shown, or a drive whose current folder is the
  // folder list's, is no change of folder: nothing is read again. Throws
  // platform::IoError when it cannot be entered; the selector keeps showing
  // the chosen drive and the folder list keeps its folder.
  void chooseDrive(int index);
  // The drive shown (chosen or followed last).
  int shownDrive() const { return shown_; }

  // Shows the drive of folder and remembers folder as that drive's current one.
  void followFolder(const std::string& folder);

private:
  void fill();

  std::vector<platform::Drive> drives_;
  std::vector<std::string> folders_;
  DirectoryListBox* list_ = nullptr;
  int shown_ = -1;
};

}  // namespace ui
