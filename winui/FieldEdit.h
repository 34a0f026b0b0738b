#pragma once
// What every text field of the main window does on top of Windows' edit
// control (subclassed): it holds only characters of Windows-1251
// (window::fieldTakes): typing, pasting, an input method or another program
// putting in a character the code page lacks inserts nothing, leaves the
// text as it was and beeps (never a '?' in its place); optionally it takes
// at most a number of typed or pasted characters (window::InsertionLimit),
// while a longer text the program sets is kept whole. Control characters
// that are no editing command (Enter in a one-line field, Esc, Tab) type
// nothing; a multi-line field takes Enter as a line break.

#include "window/FieldText.h"

#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace winui {

class FieldEdit {
public:
  // edit: an edit control; maxTyped 0 for no limit.
  FieldEdit(HWND edit, std::size_t maxTyped);
  ~FieldEdit();
  FieldEdit(const FieldEdit&) = delete;
  FieldEdit& operator=(const FieldEdit&) = delete;

  HWND handle() const { return edit_; }
  bool multiLine() const { return multiLine_; }

  std::wstring text() const;
  // Sets the whole text (past the limit too); not reported as the user's edit.
  void setText(const std::wstring& text);

  // After every change of the text the user made (not the program's).
  std::function<void()> onUserEdit;

  // The parent saw EN_CHANGE: a change made some way no message of ours
  // carried is checked here.
  void changed();

private:
  static LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR self);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  // Runs the control's own handling of an edit of the user's, then checks
  // what it made of the text (see afterEdit).
  LRESULT edit(UINT message, WPARAM wParam, LPARAM lParam, bool undo = false);
  // A character typed: refused (with a beep) when the field cannot hold it.
  LRESULT typed(UINT message, WPARAM wParam, LPARAM lParam);
  // The text the clipboard holds, as the field would take it in.
  std::optional<std::wstring> clipboardText() const;
  // Remembers the text and selection an edit starts from.
  void before();
  // After an edit: a text with a character the field cannot hold goes back
  // to the one before (with a beep); an insertion past the limit is cut.
  void afterEdit();
  void refuse();

  HWND edit_;
  bool multiLine_;
  std::optional<window::InsertionLimit> limit_;
  std::wstring before_;  // the text an edit starts from
  DWORD beforeStart_ = 0, beforeEnd_ = 0;
  int depth_ = 0;  // inside an edit of ours
  bool programSets_ = false;
  bool dropLowSurrogate_ = false;  // the high half of a refused pair was typed
};

}  // namespace winui
