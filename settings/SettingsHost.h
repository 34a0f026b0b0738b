#pragma once
// What loading and saving the settings need from the main window. The window
// implements it; tests implement it with a fake. Texts are Windows-1251
// bytes; the folder is the file system's own bytes.

#include <cstdint>
#include <string>

namespace settings {

struct Rect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

class SettingsHost {
public:
  virtual ~SettingsHost() = default;

  virtual std::string folder() const = 0;
  // Makes path the folder list's folder (re-reads the list, sets the count
  // label). May throw platform::IoError.
  virtual void setFolder(const std::string& path) = 0;

  virtual std::string maskText() const = 0;
  virtual void setMaskText(const std::string& mask) = 0;  // kept whole, even past 8 characters

  virtual bool caseChecked() const = 0;
  virtual void setCaseChecked(bool checked) = 0;
  virtual bool multilineChecked() const = 0;
  virtual void setMultilineChecked(bool checked) = 0;     // runs the mode switch when the state changes

  virtual std::string editFindText() const = 0;
  virtual void setEditFindText(const std::string& text) = 0;
  virtual std::string editReplaceText() const = 0;
  virtual void setEditReplaceText(const std::string& text) = 0;

  // Whole memo texts, lines joined by CR LF.
  virtual std::string memoFindText() const = 0;
  virtual void setMemoFindText(const std::string& text) = 0;
  virtual std::string memoReplaceText() const = 0;
  virtual void setMemoReplaceText(const std::string& text) = 0;

  // Outer bounds of the main window (right = left + width, bottom = top + height).
  virtual Rect bounds() const = 0;
  virtual void setBounds(const Rect& rect) = 0;  // the window's minimum size still holds
  virtual bool isMaximized() const = 0;
};

} // namespace settings
