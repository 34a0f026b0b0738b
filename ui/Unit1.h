#pragma once
// The main window: the folder and file browser on the left, the find and
// replacement texts on the right, the run, help and close buttons below.

#include "engine/TextBuffer.h"
#include "run/RunHost.h"
#include "settings/SettingsFile.h"
#include "ui/Anchors.h"

#include <QWidget>

#include <memory>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TForm2;

namespace ui {
class DirectoryListBox;
class DriveComboBox;
class FileListBox;
class InputDiscard;
class LimitedLineEdit;
class Memo;
}  // namespace ui

class TForm1 : public QWidget, public run::RunHost {
  Q_OBJECT
public:
  // The client size the window was designed for, and the outer size
  // (client plus a window frame of 8 x 27) it may not get smaller than.
  static constexpr int kDesignedClientWidth = 592;
  static constexpr int kDesignedClientHeight = 373;
  static constexpr int kFrameWidth = 8;
  static constexpr int kFrameHeight = 27;
  static constexpr int kMinOuterWidth = 600;
  static constexpr int kMinOuterHeight = 280;
  static constexpr int kMaskMaxTyped = 8;

  // Builds the window and runs FormCreate: the settings come from the file
  // at settings (a plain path will do; the program passes the place that
  // settings::settingsLocationForProgram chose).
  explicit TForm1(settings::SettingsLocation settings, QWidget* parent = nullptr);
  ~TForm1() override;

  // The help window that But_HelpClick shows (not owned).
  void setHelpWindow(TForm2* help) { help_ = help; }
  const settings::SettingsFile& settingsFile() const { return settingsFile_; }

  // Controls, named as designed (also their objectName).
  QGroupBox* GBox_Path;
  QLabel* Lab_Drive;
  ui::DriveComboBox* DCBox;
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

  // Event handlers.
  void FormResize();
  void CBox_MultilineClick();
  void DLBoxChange();
  void Edit_MaskChange();
  void But_AllClick();
  void But_OneClick();
  void But_HelpClick();
  void But_CancelClick();

  // run::RunHost.
  int fileCount() const override;
  int selectedIndex() const override;
  void setSelectedIndex(int index) override;
  void selectFirst() override;
  std::string selectedFullPath() const override;
  int findName(std::string_view name) const override;
  void refreshFileList() override;
  std::string editFindText() const override;
  std::string editReplaceText() const override;
  std::string memoFindText() const override;
  std::string memoReplaceText() const override;
  std::string maskText() const override;
  bool caseChecked() const override;
  bool multilineChecked() const override;
  void showInformation(std::string_view text) override;
  run::Answer askQuestion(std::string_view text) override;
  void setControlsEnabled(bool enabled) override;
  void setBusy(bool busy) override;
  void repaintNow() override;

  // The other control values the settings keep. Texts are Windows-1251
  // bytes, memo texts have their lines joined by CR LF; the folder is the
  // file system's own bytes.
  std::string folder() const;
  // Makes path the folder list's folder (re-reads the list, sets the count
  // label). May throw platform::IoError.
  void setFolder(const std::string& path);
  void setMaskText(const std::string& mask);  // kept whole, even past 8 characters
  void setCaseChecked(bool checked);
  void setMultilineChecked(bool checked);  // runs the mode switch when the state changes
  void setEditFindText(const std::string& text);
  void setEditReplaceText(const std::string& text);
  void setMemoFindText(const std::string& text);
  void setMemoReplaceText(const std::string& text);
  // Outer bounds (right = left + width, bottom = top + height). Setting them
  // keeps the minimum size.
  settings::Rect bounds() const;
  void setBounds(const settings::Rect& rect);
  // The settings as the controls hold them, and the loaded settings put
  // into the controls in the order loading sets them.
  settings::Settings currentSettings() const;
  void applySettings(const settings::Settings& settings);

  // True once FormCreate has created the text buffer.
  bool hasTextBuffer() const { return textBuffer_ != nullptr; }
  // The anchors each control was given.
  unsigned anchorsOf(const QWidget* control) const { return anchors_.anchorsOf(control); }

protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void createControls();
  // Points the find and replace labels at the fields the mode shows.
  void labelTextFields();
  void FormCreate();
  void FormClose();

  settings::SettingsFile settingsFile_;
  std::unique_ptr<engine::TextBuffer> textBuffer_;  // made by FormCreate, handed to every run
  ui::Anchors anchors_;
  TForm2* help_ = nullptr;
  bool running_ = false;
  // Present while an all-files run works.
  std::unique_ptr<ui::InputDiscard> inputDiscard_;
  bool shownOnce_ = false;
};
