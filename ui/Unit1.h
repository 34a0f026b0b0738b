#pragma once
// The main window's Qt face: the controls of window/MainDesign.h as Qt
// widgets, shown as its presenter (window::MainPresenter) says, the user's
// actions passed on to it.

#include "settings/SettingsLocation.h"
#include "window/MainDesign.h"
#include "window/MainPresenter.h"
#include "window/MainView.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TForm2;

namespace ui {
class DirectoryListBox;
class FileListBox;
class InputDiscard;
class LimitedLineEdit;
class Memo;
}  // namespace ui

class TForm1 : public QWidget, public window::MainView {
  Q_OBJECT
public:
  // Builds the window and its presenter, which fills it: the settings come
  // from the file at settings (a plain path will do; the program passes the
  // place that settings::settingsLocationForProgram chose).
  explicit TForm1(settings::SettingsLocation settings, QWidget* parent = nullptr);
  ~TForm1() override;

  // The help window that "Помощь" shows (not owned).
  void setHelpWindow(TForm2* help) { help_ = help; }
  window::MainPresenter& presenter() { return *presenter_; }
  const window::MainPresenter& presenter() const { return *presenter_; }

  // Controls, named as designed (also their objectName).
  QGroupBox* GBox_Path;
  QLabel* Lab_Drive;
  QComboBox* DCBox;
  QLabel* Lab_Dir;
  ui::DirectoryListBox* DLBox;
  QLabel* Lab_File;
  QLabel* Lab_Count;
  ui::FileListBox* FLBox;
  QLabel* Lab_Mask;
  ui::LimitedLineEdit* Edit_Mask;
  QGroupBox* GBox_Text;
  QLabel* Lab_Find;
  QLineEdit* Edit_Find;
  ui::Memo* Memo_Find;
  QLabel* Lab_Replace;
  QLineEdit* Edit_Replace;
  ui::Memo* Memo_Replace;
  QCheckBox* CBox_Case;
  QCheckBox* CBox_Multiline;
  QPushButton* But_All;
  QPushButton* But_One;
  QPushButton* But_Help;
  QPushButton* But_Cancel;
  QWidget* control(window::ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }

  // window::MainView.
  void setFolderRows(const std::vector<window::FolderRow>& rows, int currentRow) override;
  int currentFolderRow() const override;
  void setDrives(const std::vector<std::string>& texts) override;
  void showDrive(int index) override;
  void setFiles(const std::vector<std::string>& names) override;
  int selectedFile() const override;
  void selectFile(int index) override;
  void clearFileSelection() override;
  void setCountText(const std::string& text) override;
  std::string fieldText(window::ControlId field) const override;
  void setFieldText(window::ControlId field, const std::string& text) override;
  bool isChecked(window::ControlId box) const override;
  void setChecked(window::ControlId box, bool checked) override;
  void showTextFields(bool multiLine) override;
  void enableControl(window::ControlId control, bool enabled) override;
  void focus(window::ControlId control) override;
  void setWaitPointer(bool on) override;
  void holdInput(bool hold) override;
  void repaintNow() override;
  void showInformation(const std::string& title, const std::string& text) override;
  bool askQuestion(const std::string& title, const std::string& text) override;
  void showError(const std::string& title, const std::string& text) override;
  window::Point windowPosition() const override;
  window::Size clientSize() const override;
  bool isWindowMaximized() const override;
  void placeWindow(window::Point position, window::Size client) override;
  std::optional<window::Size> desktopSize() const override;
  void closeWindow() override;
  void showHelp() override;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void createControls();
  // Every control where the design's layout puts it for the window's size.
  void placeControls();
  void applyFonts(qreal devicePixelRatio);
  void applyColours();

  std::array<QWidget*, window::kControlCount> controls_{};
  std::unique_ptr<window::MainPresenter> presenter_;
  TForm2* help_ = nullptr;
  // Present while input is held.
  std::unique_ptr<ui::InputDiscard> inputDiscard_;
  // Set while the presenter sets a text or a tick: the widgets' change
  // signals are then not the user's.
  bool presenterSets_ = false;
};
