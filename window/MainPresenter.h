#pragma once
// The main window's rules, whatever toolkit draws it: the folder list, the
// drive selector and the file list, the count label, the mode switch, the
// settings loaded at creation and saved at closing, the window's bounds, the
// runs and what they do to the window, and the keys. A face (MainView) shows
// what the presenter tells it and reports the user's actions to it through
// the event functions below, which never throw: what a handler throws ends
// it and is shown by the error display (MainView::showError, titled
// kTitle). Encodings as in MainView.

#include "engine/TextBuffer.h"
#include "platform/Drives.h"
#include "platform/FolderListing.h"
#include "run/RunHost.h"
#include "settings/SettingsFile.h"
#include "window/FolderList.h"
#include "window/Keys.h"
#include "window/MainDesign.h"
#include "window/MainView.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace window {

// How a folder is read: its files that maskUtf8 matches, and its subfolders
// when asked for; watch is told as the names are found.
using FolderReader =
    std::function<platform::FolderContents(const std::string& folder, std::string_view maskUtf8,
                                           bool withSubfolders, const platform::ListingWatch& watch)>;

// What the presenter asks the system; left empty, the platform's.
struct MainServices {
  std::function<std::vector<platform::Drive>()> drives{};  // platform::listDrives
  FolderReader readFolder{};                               // platform::readFolder and listFiles
};

class MainPresenter : public run::RunHost {
public:
  // While a folder is read, the pointer is the wait pointer from the moment
  // a name is found for this position of the list (counted from 0) until the
  // reading ends, also when it fails.
  static constexpr int kBusyPointerPosition = 100;

  using Services = MainServices;

  // settings: the settings file's place (settings::settingsLocationForProgram
  // in the program; a plain path will do).
  MainPresenter(MainView& view, settings::SettingsLocation settings, Services services = {});
  ~MainPresenter() override;

  // Fills the window once its face stands: the drives, the mask, the focus;
  // the process's current folder (the root when that cannot be read); then,
  // in order, the one-line fields shown, the settings loaded (should that
  // fail, the error is shown and the rest still happens), the count label,
  // the text buffer every run uses.
  void create();

  // --- What the user did (never throws) ---------------------------------
  void shown();           // the window is shown: the first time, the folder list takes the focus
  bool closeRequested();  // false while a run works; otherwise saves the settings and agrees
  void buttonClicked(ControlId button);
  void checkBoxToggled(ControlId box);
  void maskEdited();  // the mask field's text changed
  // Keys and clicks: true when the rule took the key or click.
  bool windowKey(Key key, Modifiers modifiers);             // Esc presses Close
  bool folderListKey(Key key, Modifiers modifiers);         // Enter opens the current row
  bool folderListDoubleClick(MouseButton button, int row);  // row -1: not on a row
  void driveChosen(int index);

  // --- The window's state, for the program and its tests -----------------
  // The folder list's folder. setFolder makes path (made absolute and normal,
  // see normalFolder) the folder: reads it once for both lists, then the
  // drive selector follows it and the count label counts its files. Throws
  // platform::IoError, and then nothing changes.
  const std::string& folder() const { return folder_; }
  void setFolder(const std::string& path);
  const std::vector<FolderRow>& folderRows() const { return rows_; }
  // Opens a row: its folder becomes the folder. Opening the current folder's
  // own row changes nothing; nothing is read again. Throws platform::IoError.
  void openFolderRow(int row);
  // The drives, each one's current folder (the last folder visited on it,
  // at first its root) and the drive shown (chosen or followed last).
  const std::vector<platform::Drive>& drives() const { return drives_; }
  const std::string& driveFolder(int index) const { return driveFolders_.at(static_cast<std::size_t>(index)); }
  int shownDrive() const { return shownDrive_; }
  // The user chose a drive: the folder list shows that drive's current
  // folder. Choosing the drive shown, or a drive whose current folder is the
  // folder list's, reads nothing. Throws platform::IoError when it cannot be
  // entered; the chosen drive stays shown and the folder stays.
  void chooseDrive(int index);
  // The file list's names (file-system bytes) and the mask they were read with.
  const std::vector<std::string>& names() const { return names_; }
  const std::string& listedMask() const { return mask_; }

  // The mask field's text, whole even past what can be typed; the list is
  // re-read when it differs from the mask it was read with (an error of that
  // reading is shown, not thrown: the list keeps its names, the mask stays).
  void setMaskText(const std::string& mask);
  void setCaseChecked(bool checked);
  void setMultilineChecked(bool checked);  // runs the mode switch when the state changes
  void setEditFindText(const std::string& text);
  void setEditReplaceText(const std::string& text);
  void setMemoFindText(const std::string& text);  // any line breaks; kept with CR LF
  void setMemoReplaceText(const std::string& text);

  // The outer bounds: the position, plus the client size plus the design's
  // frame of kFrame (right = left + width + 8, bottom = top + height + 27).
  // Setting them keeps the minimum size; a window larger than the whole
  // desktop (a damaged settings file) is cut to the desktop plus the frame;
  // a position off the screen stays off the screen.
  settings::Rect bounds() const;
  void setBounds(const settings::Rect& rect);
  // The settings as the controls hold them (a maximized window leaves the
  // stored bounds as they are), and loaded settings put into the controls in
  // the order loading sets them: a stored folder that cannot be entered
  // counts as missing, and the rest still applies.
  settings::Settings currentSettings() const;
  void applySettings(const settings::Settings& settings);

  const settings::SettingsFile& settingsFile() const { return settingsFile_; }
  bool hasTextBuffer() const { return textBuffer_ != nullptr; }
  bool busy() const { return busy_; }

  // --- run::RunHost ----------------------------------------------------------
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
  void setWaitPointer(bool on) override;
  void repaintNow() override;

private:
  // Runs handler; what it throws is shown by the error display.
  void guarded(const std::function<void()>& handler);
  void showError(std::exception_ptr error);
  // Reads folder with the mask and puts its names in the file list (the wait
  // pointer meanwhile when it holds many); returns the subfolders when asked.
  std::vector<std::string> readFiles(const std::string& folder, bool withSubfolders);
  // The drive selector shows the drive of folder and keeps it as that
  // drive's current folder.
  void followFolder(const std::string& folder);
  // The mode switch: ticked, the memos are shown and take the one-line
  // texts whole; unticked, the one-line fields are shown and take the first
  // line of each memo; the texts of the other mode stay as they are.
  void switchMode();
  void showCount();

  MainView& view_;
  settings::SettingsFile settingsFile_;
  Services services_;
  std::unique_ptr<engine::TextBuffer> textBuffer_;  // made by create, handed to every run
  std::string folder_;
  std::vector<FolderRow> rows_;
  std::vector<std::string> names_;
  std::string mask_;  // Windows-1251, as the mask field held it when the list was read
  std::vector<platform::Drive> drives_;
  std::vector<std::string> driveFolders_;
  int shownDrive_ = -1;
  bool busy_ = false;
  bool shownOnce_ = false;
};

}  // namespace window
