#pragma once
// What the run commands need from the main window. The window implements it;
// tests implement it with a scripted fake.

#include <string>
#include <string_view>

namespace run {

enum class Answer { Yes, No };

class RunHost {
public:
  virtual ~RunHost() = default;

  // The file list.
  virtual int fileCount() const = 0;
  virtual int selectedIndex() const = 0;         // -1 when nothing is selected
  virtual void setSelectedIndex(int index) = 0;  // at or past the count selects nothing new
  virtual void selectFirst() = 0;
  virtual std::string selectedFullPath() const = 0;       // file-system bytes; empty when nothing is selected
  virtual int findName(std::string_view name) const = 0;  // ignoring case; -1 when not listed
  virtual void refreshFileList() = 0;                     // may throw platform::IoError

  // Control texts, as Windows-1251 bytes. Memo texts have their lines joined by CR LF.
  virtual std::string editFindText() const = 0;
  virtual std::string editReplaceText() const = 0;
  virtual std::string memoFindText() const = 0;
  virtual std::string memoReplaceText() const = 0;
  virtual std::string maskText() const = 0;
  virtual bool caseChecked() const = 0;       // CBox_Case ticked: letter case counts
  virtual bool multilineChecked() const = 0;  // CBox_Multiline ticked: multi-line mode

  // Prompts titled with the main window's caption; texts in Windows-1251.
  virtual void showInformation(std::string_view text) = 0;
  virtual Answer askQuestion(std::string_view text) = 0;

  // Disables (or enables again) every control directly on the window except
  // the one named "But_Cancel".
  virtual void setControlsEnabled(bool enabled) = 0;
  // While an all-files run works: busy pointer on or off, and a chance to
  // repaint (no user input is processed) after each file. Input made while
  // busy is thrown away when the busy state ends, never acted on later.
  virtual void setBusy(bool busy) = 0;
  virtual void repaintNow() = 0;
};

}  // namespace run
