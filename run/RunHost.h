#pragma once
// What the run commands need from the main window: its file list, its
// controls' texts, its prompts and its state while a run works. The window's
// presenter implements it. Encodings: control texts and prompts are
// Windows-1251 bytes; paths and file names are the file system's bytes.

#include <string>
#include <string_view>

namespace run {

enum class Answer { Yes, No };

class RunHost {
public:
  virtual ~RunHost() = default;

  // The file list.
  virtual int fileCount() const = 0;
  virtual int selectedIndex() const = 0;  // -1 when nothing is selected
  // Selects index; a negative index leaves nothing selected; one at or past
  // the count selects nothing new (the selection stays as it was).
  virtual void setSelectedIndex(int index) = 0;
  virtual void selectFirst() = 0;
  virtual std::string selectedFullPath() const = 0;  // empty when nothing is selected
  // The first index whose name equals name ignoring letter case, or -1. name
  // is Windows-1251; the listed names are compared with it as UTF-8.
  virtual int findName(std::string_view name) const = 0;
  // Reads the folder again with the mask; the selection is lost. May throw
  // platform::IoError, and the list then keeps its names.
  virtual void refreshFileList() = 0;

  // Control texts, Windows-1251. Memo texts have their lines joined by CR LF.
  virtual std::string editFindText() const = 0;
  virtual std::string editReplaceText() const = 0;
  virtual std::string memoFindText() const = 0;
  virtual std::string memoReplaceText() const = 0;
  virtual std::string maskText() const = 0;
  virtual bool caseChecked() const = 0;       // "Учитывать регистр" ticked: letter case counts
  virtual bool multilineChecked() const = 0;  // "Многострочный поиск" ticked: multi-line mode

  // Prompts titled with the program's title; texts Windows-1251.
  virtual void showInformation(std::string_view text) = 0;
  virtual Answer askQuestion(std::string_view text) = 0;

  // Disables (or enables again) every control of the window except the
  // Close button, which stays usable during a run.
  virtual void setControlsEnabled(bool enabled) = 0;
  // Both runs are busy while they work, from before their first job to
  // after their last (also when one fails): the window takes no input then,
  // and input made while busy is thrown away when the busy state ends, never
  // acted on later. Nor does the window close while busy.
  virtual void setBusy(bool busy) = 0;
  // The all-files run: the wait pointer on or off.
  virtual void setWaitPointer(bool on) = 0;
  // During the all-files run, after a file: a chance to repaint (no user
  // input is processed).
  virtual void repaintNow() = 0;
};

}  // namespace run
