/*
 * Stands between the main window's view and the program's state. It keeps the current folder and
 * its file names, the folder rows, the drives with the last folder seen on each, and the mask. It
 * turns view events into folder reads and mode switches, and it serves the runs as their host.
 * Every event handler goes through guarded, so a thrown error ends that event with an error box
 * instead of reaching the toolkit. create must run first: it makes the drives, the start folder,
 * the settings and the text buffer that the run buttons dereference. closeRequested saves the
 * settings.
 */
#include "window/MainPresenter.h"

#include "platform/CodePage1251.h"
#include "platform/Folders.h"
#include "platform/IoError.h"
#include "platform/NameFolding.h"
#include "platform/Paths.h"
#include "run/RunCommands.h"
#include "window/ErrorText.h"
#include "window/FieldText.h"
#include "window/Texts.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace window {

namespace {

// The default reader: with subfolders it reads files and subfolders together; without them it
// lists files only and returns an empty subfolder list.
platform::FolderContents platformReader(const std::string& folder, std::string_view maskUtf8, bool withSubfolders,
                                        const platform::ListingWatch& watch) {
  if (withSubfolders) return platform::readFolder(folder, maskUtf8, watch);
  return platform::FolderContents{platform::listFiles(folder, maskUtf8, watch), {}};
}

// The process's current folder, the root when the system cannot give it.
std::string startFolder() {
  try {
    return platform::currentFolder();
  } catch (const platform::IoError&) {
    return "/";
  }
}

// The wait pointer, once a reading has found many names, until the object
// goes: then the pointer before it comes back.
class BusyWhileReading {
public:
  explicit BusyWhileReading(MainView& view) : view_(view) {}
  BusyWhileReading(const BusyWhileReading&) = delete;
  BusyWhileReading& operator=(const BusyWhileReading&) = delete;
  ~BusyWhileReading() {
    if (on_) view_.setWaitPointer(false);
  }

  // The watch carries kBusyPointerPosition + 1 and a callback that captures this, so it is only
  // used while the object lives. on_ makes the callback switch the pointer on once, and lets the
  // destructor restore it only if it was switched on.
  platform::ListingWatch watch() {
    return {static_cast<std::size_t>(MainPresenter::kBusyPointerPosition) + 1, [this] {
              if (!on_) {
                on_ = true;
                view_.setWaitPointer(true);
              }
            }};
  }

private:
  MainView& view_;
  bool on_ = false;
};

}  // namespace

// Either service left empty falls back to the platform's drive list or platformReader. mask_ holds
// the default mask until settings replace it.
MainPresenter::MainPresenter(MainView& view, settings::SettingsLocation settings, Services services)
    : view_(view),
      settingsFile_(std::move(settings)),
      services_(std::move(services)),
      mask_(settings::kDefaultMask) {
  if (!services_.drives) services_.drives = [] { return platform::listDrives(); };
  if (!services_.readFolder) services_.readFolder = platformReader;
}

MainPresenter::~MainPresenter() = default;

void MainPresenter::create() {
  // As the controls are made: the drives (the first one shown), the mask,
  // the folder list focused.
  drives_ = services_.drives();
  // Each drive starts with its mount path as its remembered folder; followFolder later replaces
  // that with the last folder visited on it.
  std::vector<std::string> texts;
  for (const platform::Drive& drive : drives_) {
    driveFolders_.push_back(drive.mountPath);
    texts.push_back(driveText(drive));
  }
  view_.setDrives(texts);
  // With no drives the selector shows nothing (-1), and chooseDrive rejects every index.
  shownDrive_ = drives_.empty() ? -1 : 0;
  view_.setFieldText(ControlId::Edit_Mask, mask_);
  view_.focus(kFirstFocus);

  // Before the settings: the process's current folder.
  try {
    setFolder(startFolder());
  } catch (const std::exception&) {
    try {
      setFolder("/");
    } catch (...) {
      showError(std::current_exception());
    }
  }

  // 1. The one-line fields are shown.
  switchMode();
  // 2. The settings. Should they fail, the window still gets the rest of its
  //    creation, so that it works with what it has.
  try {
    // The settings load only after the mode switch, so the switch in applySettings starts from the
    // one-line texts.
    applySettings(settingsFile_.load());
  } catch (...) {
    showError(std::current_exception());
  }
  // 3. The count label.
  showCount();
  // 4. The text buffer every run uses.
  textBuffer_ = std::make_unique<engine::TextBuffer>();
}

// --- Events --------------------------------------------------------------

void MainPresenter::guarded(const std::function<void()>& handler) {
  // Catches everything, not only std exceptions. Whatever the handler changed before the throw
  // stays changed.
  try {
    handler();
  } catch (...) {
    showError(std::current_exception());
  }
}

void MainPresenter::showError(std::exception_ptr error) {
  view_.showError(std::string(kTitle), errorBoxText(error));
}

// Only the first show sets the focus; later shows leave the focus where the user left it.
void MainPresenter::shown() {
  if (shownOnce_) return;
  shownOnce_ = true;
  view_.focus(kFirstFocus);
}

// Returning false keeps the window open. Settings that cannot be written are reported, and the
// window still closes.
bool MainPresenter::closeRequested() {
  if (busy_) return false;  // no close while a run works
  // A settings file that cannot be written is reported once; the window
  // closes all the same, so the user is never kept from leaving.
  guarded([this] { settingsFile_.save(currentSettings()); });
  return true;
}

// The runs get this presenter as their host and the buffer made in create.
void MainPresenter::buttonClicked(ControlId button) {
  switch (button) {
    case ControlId::But_All:
      guarded([this] { run::runAllFiles(*this, *textBuffer_); });
      break;
    case ControlId::But_One:
      guarded([this] { run::runSelectedFile(*this, *textBuffer_); });
      break;
    case ControlId::But_Help:
      view_.showHelp();
      break;
    case ControlId::But_Cancel:
      view_.closeWindow();
      break;
    default:
      break;
  }
}

// Only the multiline box needs work here; the case box is read when a run asks caseChecked.
void MainPresenter::checkBoxToggled(ControlId box) {
  if (box == ControlId::CBox_Multiline) guarded([this] { switchMode(); });
}

void MainPresenter::maskEdited() {
  guarded([this] {
    std::string mask = view_.fieldText(ControlId::Edit_Mask);
    // An unchanged mask skips the reread, so applySettings with the current mask costs no read.
    if (mask == mask_) return;
    // The new mask stays even when the folder cannot be read with it.
    mask_ = std::move(mask);
    if (!folder_.empty()) refreshFileList();
  });
}

// Meta and the toolkit's other modifiers do not stop Esc; Shift, Ctrl or Alt do. true tells the
// view the key was used.
bool MainPresenter::windowKey(Key key, Modifiers modifiers) {
  if (key != Key::Escape || modifiers.shift || modifiers.control || modifiers.alt) return false;
  buttonClicked(kCloseButton);
  return true;
}

bool MainPresenter::folderListKey(Key key, Modifiers modifiers) {
  // Shift+Enter still opens the row; Ctrl or Alt leave the key to the list.
  if (key != Key::Enter || modifiers.control || modifiers.alt) return false;
  guarded([this] { openFolderRow(view_.currentFolderRow()); });
  return true;
}

bool MainPresenter::folderListDoubleClick(MouseButton button, int row) {
  // A negative row is a click that hit no row.
  if (button != MouseButton::Left || row < 0) return false;
  guarded([this, row] { openFolderRow(row); });
  return true;
}

void MainPresenter::driveChosen(int index) {
  guarded([this, index] { chooseDrive(index); });
}

// --- Folders and drives ----------------------------------------------------

std::vector<std::string> MainPresenter::readFiles(const std::string& folder, bool withSubfolders) {
  // The object's destructor restores the pointer even when the read throws.
  BusyWhileReading busy(view_);
  platform::FolderContents contents =
      services_.readFolder(folder, platform::cp1251ToUtf8(mask_), withSubfolders, busy.watch());
  // The read happens first, so a failed read keeps the old folder and file list.
  folder_ = folder;
  names_ = std::move(contents.files);
  view_.setFiles(names_);
  return std::move(contents.subfolders);
}

void MainPresenter::setFolder(const std::string& path) {
  // normalFolder throws for an empty path. As the read comes before the rows are built, a failure
  // leaves the folder list as it was.
  const std::string folder = normalFolder(path);
  // The folder is read once for both lists.
  const std::vector<std::string> subfolders = readFiles(folder, true);
  FolderRows rows = window::folderRows(folder, subfolders);
  rows_ = std::move(rows.rows);
  view_.setFolderRows(rows_, rows.current);
  followFolder(folder_);
  showCount();
}

void MainPresenter::openFolderRow(int row) {
  // Out-of-range rows are ignored; the current folder's own row causes no reread.
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  const std::string path = rows_[static_cast<std::size_t>(row)].path;
  if (path == folder_) return;  // the current folder's own row: no change of folder
  setFolder(path);
}

void MainPresenter::followFolder(const std::string& folder) {
  // A folder on no known drive (-1) leaves the selector and the remembered folders alone.
  const int index = platform::driveOfPath(drives_, folder);
  if (index < 0) return;
  driveFolders_[static_cast<std::size_t>(index)] = folder;
  shownDrive_ = index;
  view_.showDrive(index);
}

void MainPresenter::chooseDrive(int index) {
  // Choosing the drive already shown does nothing; another drive opens its remembered folder,
  // unless that is already current.
  if (index < 0 || index >= static_cast<int>(drives_.size()) || index == shownDrive_) return;
  shownDrive_ = index;
  view_.showDrive(index);
  const std::string folder = driveFolders_[static_cast<std::size_t>(index)];
  if (folder != folder_) setFolder(folder);
}

void MainPresenter::showCount() { view_.setCountText(countText(names_.size())); }

// --- Fields ----------------------------------------------------------------

void MainPresenter::switchMode() {
  // Entering multiline mode copies the one-line texts into the memos; leaving it keeps only each
  // memo's first line in the one-line fields. The memos' other lines are then overwritten on the
  // next switch back.
  if (view_.isChecked(ControlId::CBox_Multiline)) {
    view_.showTextFields(true);
    view_.setFieldText(ControlId::Memo_Find, view_.fieldText(ControlId::Edit_Find));
    view_.setFieldText(ControlId::Memo_Replace, view_.fieldText(ControlId::Edit_Replace));
  } else {
    view_.showTextFields(false);
    view_.setFieldText(ControlId::Edit_Find, firstLine(view_.fieldText(ControlId::Memo_Find)));
    view_.setFieldText(ControlId::Edit_Replace, firstLine(view_.fieldText(ControlId::Memo_Replace)));
  }
}

// Going through maskEdited rereads the file list when the text differs from mask_.
void MainPresenter::setMaskText(const std::string& mask) {
  view_.setFieldText(ControlId::Edit_Mask, mask);
  maskEdited();
}

void MainPresenter::setCaseChecked(bool checked) { view_.setChecked(ControlId::CBox_Case, checked); }

void MainPresenter::setMultilineChecked(bool checked) {
  // Switching only on a change keeps texts from being copied over when the mode is already right.
  if (view_.isChecked(ControlId::CBox_Multiline) == checked) return;
  view_.setChecked(ControlId::CBox_Multiline, checked);
  switchMode();
}

void MainPresenter::setEditFindText(const std::string& text) { view_.setFieldText(ControlId::Edit_Find, text); }
void MainPresenter::setEditReplaceText(const std::string& text) {
  view_.setFieldText(ControlId::Edit_Replace, text);
}
void MainPresenter::setMemoFindText(const std::string& text) {
  // The stored memo text passes through crLfText before the memo gets it.
  view_.setFieldText(ControlId::Memo_Find, crLfText(text));
}
void MainPresenter::setMemoReplaceText(const std::string& text) {
  view_.setFieldText(ControlId::Memo_Replace, crLfText(text));
}

// --- Bounds and settings ---------------------------------------------------

settings::Rect MainPresenter::bounds() const {
  // The outer bounds add kFrame to the client size. Example: position (191, 106) and client 592 x
  // 373 give right 791 and bottom 506.
  const Point p = view_.windowPosition();
  const Size client = view_.clientSize();
  return settings::Rect{p.x, p.y, p.x + client.width + kFrame.width, p.y + client.height + kFrame.height};
}

// The client size is the outer size less kFrame, clamped between kMinClient (592 x 253) and the
// desktop plus kFrame. When the desktop is smaller than the minimum, the minimum still wins.
// 64-bit arithmetic keeps extreme stored values from overflowing int. Example: bounds (0, 0, 500,
// 200) give 492 x 173, raised to 592 x 253.
void MainPresenter::setBounds(const settings::Rect& rect) {
  std::int64_t mostWidth = std::numeric_limits<int>::max();
  std::int64_t mostHeight = std::numeric_limits<int>::max();
  if (const std::optional<Size> desktop = view_.desktopSize()) {
    mostWidth = std::int64_t{desktop->width} + kFrame.width;
    mostHeight = std::int64_t{desktop->height} + kFrame.height;
  }
  const std::int64_t width = std::int64_t{rect.right} - rect.left - kFrame.width;
  const std::int64_t height = std::int64_t{rect.bottom} - rect.top - kFrame.height;
  const auto clamped = [](std::int64_t v, int least, std::int64_t most) {
    return static_cast<int>(std::clamp<std::int64_t>(v, least, std::max<std::int64_t>(least, most)));
  };
  view_.placeWindow(Point{rect.left, rect.top}, Size{clamped(width, kMinClient.width, mostWidth),
                                                     clamped(height, kMinClient.height, mostHeight)});
}

settings::Settings MainPresenter::currentSettings() const {
  settings::Settings s;
  s.folder = folder_;
  s.maskText = maskText();
  s.caseChecked = caseChecked();
  s.multilineChecked = multilineChecked();
  s.editFindText = editFindText();
  s.editReplaceText = editReplaceText();
  s.memoFindText = memoFindText();
  s.memoReplaceText = memoReplaceText();
  // A maximized window leaves the stored bounds as they are.
  if (view_.isWindowMaximized())
    s.bounds.reset();
  else
    s.bounds = bounds();
  return s;
}

// The folder comes first, then the mask, the case box and the mode, and only then the texts, so
// the texts land in the fields of the final mode. The bounds come last.
void MainPresenter::applySettings(const settings::Settings& s) {
  if (s.folder) {
    try {
      setFolder(*s.folder);
    } catch (const platform::IoError&) {
      // A folder that exists but cannot be entered counts as missing: the
      // start-up folder stays and the rest of the settings still apply.
    }
  }
  setMaskText(s.maskText);
  setCaseChecked(s.caseChecked);
  // The mode switch runs here, on the one-line texts the window had before.
  setMultilineChecked(s.multilineChecked);
  setEditFindText(s.editFindText);
  setEditReplaceText(s.editReplaceText);
  if (s.memoFindText) setMemoFindText(*s.memoFindText);
  if (s.memoReplaceText) setMemoReplaceText(*s.memoReplaceText);
  if (s.bounds) setBounds(*s.bounds);
}

// --- run::RunHost ------------------------------------------------------------

int MainPresenter::fileCount() const { return static_cast<int>(names_.size()); }

int MainPresenter::selectedIndex() const { return view_.selectedFile(); }

// A negative index clears the selection; an index past the end is ignored.
void MainPresenter::setSelectedIndex(int index) {
  if (index < 0) {
    view_.clearFileSelection();
    return;
  }
  if (index >= fileCount()) return;
  view_.selectFile(index);
}

void MainPresenter::selectFirst() { setSelectedIndex(0); }

// Empty when no file is selected.
std::string MainPresenter::selectedFullPath() const {
  const int index = selectedIndex();
  if (index < 0 || index >= fileCount()) return {};
  return platform::joinPath(folder_, names_[static_cast<std::size_t>(index)]);
}

// The run passes the name in code page 1251. It is converted to UTF-8, and the first list entry
// equal to it ignoring case wins; -1 when none matches.
int MainPresenter::findName(std::string_view name) const {
  const std::string utf8 = platform::cp1251ToUtf8(name);
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (platform::compareNamesIgnoringCase(names_[i], utf8) == 0) return static_cast<int>(i);
  }
  return -1;
}

// Files only: the folder rows and the remembered drive folders stay as they are.
void MainPresenter::refreshFileList() { readFiles(folder_, false); }

std::string MainPresenter::editFindText() const { return view_.fieldText(ControlId::Edit_Find); }
std::string MainPresenter::editReplaceText() const { return view_.fieldText(ControlId::Edit_Replace); }
std::string MainPresenter::memoFindText() const { return view_.fieldText(ControlId::Memo_Find); }
std::string MainPresenter::memoReplaceText() const { return view_.fieldText(ControlId::Memo_Replace); }
std::string MainPresenter::maskText() const { return view_.fieldText(ControlId::Edit_Mask); }
bool MainPresenter::caseChecked() const { return view_.isChecked(ControlId::CBox_Case); }
bool MainPresenter::multilineChecked() const { return view_.isChecked(ControlId::CBox_Multiline); }

void MainPresenter::showInformation(std::string_view text) {
  view_.showInformation(std::string(kTitle), platform::cp1251ToUtf8(text));
}

// Run texts arrive in code page 1251 and are converted for the view; a true reply means Yes.
run::Answer MainPresenter::askQuestion(std::string_view text) {
  return view_.askQuestion(std::string(kTitle), platform::cp1251ToUtf8(text)) ? run::Answer::Yes
                                                                              : run::Answer::No;
}

void MainPresenter::setControlsEnabled(bool enabled) {
  // The controls that stand on the window itself (the two groups hold the
  // others), all but Close.
  for (const ControlDesign& c : mainControls()) {
    // Five controls qualify: both group boxes and the buttons other than Close.
    if (!c.parent && c.id != kCloseButton) view_.enableControl(c.id, enabled);
  }
}

void MainPresenter::setBusy(bool busy) {
  // Acts only on a change. busy_ also makes closeRequested refuse.
  if (busy == busy_) return;
  busy_ = busy;
  view_.holdInput(busy);
}

void MainPresenter::setWaitPointer(bool on) { view_.setWaitPointer(on); }

void MainPresenter::repaintNow() { view_.repaintNow(); }

}  // namespace window
