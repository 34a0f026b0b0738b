/*
 * Lists drives by mount path and label and keeps, index for index with the drives, a remembered
 * current folder for each. Choosing a drive sends its remembered folder to the linked folder list.
 * When the folder list changes folder, followFolder selects the drive holding it and remembers the
 * folder for that drive.
 */
#include "ui/DriveComboBox.h"

#include "ui/DirectoryListBox.h"
#include "ui/ErrorDisplay.h"
#include "ui/WidgetText.h"

namespace ui {

namespace {

// A label is added in brackets only when it is non-empty and differs from the mount path, e.g.
// "/media/usb  [DATA]".
QString driveText(const platform::Drive& drive) {
  QString text = fromFileSystem(drive.mountPath);
  if (!drive.label.empty() && drive.label != drive.mountPath)
    text += QStringLiteral("  [") + fromFileSystem(drive.label) + QStringLiteral("]");
  return text;
}

}  // namespace

DriveComboBox::DriveComboBox(QWidget* parent) : DriveComboBox(platform::listDrives(), parent) {}

DriveComboBox::DriveComboBox(std::vector<platform::Drive> drives, QWidget* parent)
    : QComboBox(parent), drives_(std::move(drives)) {
  fill();
  connect(this, &QComboBox::activated, this, [this](int index) { runHandler([&] { chooseDrive(index); }); });
}

void DriveComboBox::fill() {
  folders_.clear();
  clear();
  for (const auto& drive : drives_) {
    // Each drive's remembered folder starts as its mount path.
    folders_.push_back(drive.mountPath);
    addItem(driveText(drive));
  }
  // With at least one drive the combo makes its first item current, so shown_ starts at 0, or -1
  // for no drives.
  shown_ = currentIndex();
}

void DriveComboBox::setDirectoryList(DirectoryListBox* list) {
  list_ = list;
  connect(list_, &DirectoryListBox::directoryChanged, this, [this] { followFolder(list_->directory()); });
  if (!list_->directory().empty()) followFolder(list_->directory());
}

void DriveComboBox::chooseDrive(int index) {
  // Out-of-range indexes and the drive already shown do nothing, so no folder is read again.
  if (index < 0 || index >= static_cast<int>(drives_.size()) || index == shown_) return;
  shown_ = index;
  setCurrentIndex(index);
  const std::string& folder = folders_[static_cast<size_t>(index)];
  // With no linked list, or a list already in that folder, only the selector changes.
  if (list_ && folder != list_->directory()) list_->setDirectory(folder);
}

void DriveComboBox::followFolder(const std::string& folder) {
  const int index = platform::driveOfPath(drives_, folder);
  // A folder on no known drive leaves the selection and the remembered folders as they are.
  if (index < 0) return;
  folders_[static_cast<size_t>(index)] = folder;
  shown_ = index;
  setCurrentIndex(index);
}

}  // namespace ui
