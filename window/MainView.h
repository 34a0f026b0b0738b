#pragma once
// What the main window's presenter asks of a face: the face shows what it is
// told and hands back what the user put into its controls; every rule lies
// with the presenter. Encodings: the fields' texts are Windows-1251 (a
// memo's lines joined by CR LF); paths and file names are the file system's
// bytes; every other text (captions, titles, prompts) is UTF-8.

#include "window/FolderList.h"
#include "window/Geometry.h"
#include "window/MainDesign.h"

#include <optional>
#include <string>
#include <vector>

namespace window {

class MainView {
public:
  virtual ~MainView() = default;

  // The folder list: rows from the top, the current row shown as current.
  virtual void setFolderRows(const std::vector<FolderRow>& rows, int currentRow) = 0;
  // The row the user moved to (-1 when none).
  virtual int currentFolderRow() const = 0;

  // The drive selector: one entry per drive (file-system bytes: a mount
  // path and its label), and the one it shows.
  virtual void setDrives(const std::vector<std::string>& texts) = 0;
  virtual void showDrive(int index) = 0;

  // The file list: the names in list order, nothing selected.
  virtual void setFiles(const std::vector<std::string>& names) = 0;
  virtual int selectedFile() const = 0;  // -1 when nothing is selected
  // Selects the name at index (0 <= index < count), makes it the current one
  // and scrolls it into view.
  virtual void selectFile(int index) = 0;
  virtual void clearFileSelection() = 0;
  virtual void setCountText(const std::string& text) = 0;

  // The four text fields and the mask (a field's ControlId). Setting a text
  // puts it in whole (the mask too, past what can be typed into it) and is
  // not reported back as an edit.
  virtual std::string fieldText(ControlId field) const = 0;
  virtual void setFieldText(ControlId field, const std::string& text) = 0;
  // The two check boxes. Setting one is not reported back as a click.
  virtual bool isChecked(ControlId box) const = 0;
  virtual void setChecked(ControlId box, bool checked) = 0;
  // Shows the memos (multi-line mode) or the one-line fields, the other
  // pair hidden, and points the find and replace labels at the shown pair.
  virtual void showTextFields(bool multiLine) = 0;
  // A control that holds others (a group box) takes them with it.
  virtual void enableControl(ControlId control, bool enabled) = 0;
  virtual void focus(ControlId control) = 0;

  // The wait pointer over the whole program, on and off; ons and offs
  // come in pairs and may nest.
  virtual void setWaitPointer(bool on) = 0;
  // From holdInput(true) on, user input to any window of the program is
  // held back; holdInput(false) takes in everything the window system has
  // for the program so far and throws the input away, never acting on it.
  virtual void holdInput(bool hold) = 0;
  // Repaints what needs it, taking no input.
  virtual void repaintNow() = 0;

  // The boxes: information (one OK), question (Yes the default, and No;
  // true for Yes), error (error icon, one OK).
  virtual void showInformation(const std::string& title, const std::string& text) = 0;
  virtual bool askQuestion(const std::string& title, const std::string& text) = 0;
  virtual void showError(const std::string& title, const std::string& text) = 0;

  // The window: where it stands, its client size (never below kMinClient),
  // whether it is maximized; the size of the whole desktop, when known.
  virtual Point windowPosition() const = 0;
  virtual Size clientSize() const = 0;
  virtual bool isWindowMaximized() const = 0;
  virtual void placeWindow(Point position, Size client) = 0;
  virtual std::optional<Size> desktopSize() const = 0;
  virtual void closeWindow() = 0;  // asks the presenter through closeRequested
  virtual void showHelp() = 0;
};

}  // namespace window
