/*
 * Subclasses an edit control so that every way text gets in is vetted: typed characters, pastes,
 * replacements, texts set from outside, and undo. Each of these runs through edit(). At the
 * outermost depth, edit() takes a snapshot of the text and selection beforehand (before) and
 * checks the result afterwards (afterEdit). A text the field cannot hold is put back with a beep;
 * with a typed limit, the excess just before the caret is cut; then onUserEdit is called.
 * programSets_ marks the class's own changes, so the subclass lets them through and changed()
 * ignores them.
 */
#include "winui/FieldEdit.h"

#include "winui/SystemSeams.h"
#include "winui/WinText.h"

#include <commctrl.h>

#include <string_view>

namespace winui {

namespace {

bool takes(const std::wstring& text) { return window::fieldTakes(units(text)); }

// The UTF-16 surrogate ranges: a character beyond U+FFFF arrives as two WM_CHARs, high half first.
bool isHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Ctrl+A, Ctrl+C, Backspace, Ctrl+V, Ctrl+X, Ctrl+Z: the edit control's
// commands that come as characters.
bool isEditCommand(wchar_t c) {
  return c == 0x01 || c == 0x03 || c == 0x08 || c == 0x16 || c == 0x18 || c == 0x1A;
}

// A one-line field takes a pasted text up to its first line break.
std::wstring firstLineOf(const std::wstring& text) { return text.substr(0, text.find_first_of(L"\r\n")); }

}  // namespace

FieldEdit::FieldEdit(HWND edit, std::size_t maxTyped)
    : edit_(edit), multiLine_((GetWindowLongPtrW(edit, GWL_STYLE) & ES_MULTILINE) != 0) {
  // A maxTyped of 0 means no typed limit.
  if (maxTyped > 0) limit_.emplace(maxTyped);
  // Lifts the control's own default limit, so only limit_ counts.
  SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);  // no limit of the control's own
  // Subclass id 1 carries this object, so it must stay alive until the subclass is removed.
  SetWindowSubclass(edit_, subclassProc, 1, reinterpret_cast<DWORD_PTR>(this));
  // The first snapshot, so the first edit has a text to compare against.
  before();
}

FieldEdit::~FieldEdit() { RemoveWindowSubclass(edit_, subclassProc, 1); }

std::wstring FieldEdit::text() const { return windowText(edit_); }

void FieldEdit::setText(const std::wstring& text) {
  programSets_ = true;
  SetWindowTextW(edit_, text.c_str());
  programSets_ = false;
  // The set text becomes the new baseline.
  before();
}

void FieldEdit::changed() {
  // While an edit() runs, that edit checks the text itself when it ends.
  if (depth_ > 0 || programSets_) return;  // ours: checked when it ends
  afterEdit();
}

LRESULT CALLBACK FieldEdit::subclassProc(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self) {
  return reinterpret_cast<FieldEdit*>(self)->handle(message, wParam, lParam);
}

LRESULT FieldEdit::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  // The class's own changes pass through unchecked.
  if (programSets_) return DefSubclassProc(edit_, message, wParam, lParam);
  switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR:
      return typed(message, wParam, lParam);
    case WM_PASTE: {
      const std::optional<std::wstring> pasted = clipboardText();
      // With no readable clipboard text, the paste goes ahead and afterEdit checks what arrived.
      if (pasted && !takes(*pasted)) {
        refuse();
        return 0;
      }
      return edit(message, wParam, lParam);
    }
    case EM_REPLACESEL: {
      const auto* inserted = reinterpret_cast<const wchar_t*>(lParam);
      // Nested replacements come from the control's own handling; the outermost edit checks them
      // all.
      if (inserted && depth_ == 0 && !takes(inserted)) {
        refuse();
        return 0;
      }
      return edit(message, wParam, lParam);
    }
    case WM_SETTEXT: {
      // Another program (a screen reader, say) setting the text: taken whole
      // when the field can hold it.
      const auto* text = reinterpret_cast<const wchar_t*>(lParam);
      if (text && !takes(text)) {
        refuse();
        return FALSE;
      }
      // Setting aside the limit keeps a text set from outside whole, even past the typed limit.
      if (limit_) limit_->setAside(true);
      const LRESULT result = edit(message, wParam, lParam);
      if (limit_) limit_->setAside(false);
      return result;
    }
    case WM_UNDO:
    case EM_UNDO:
      return edit(message, wParam, lParam, true);
    case WM_CUT:
    case WM_CLEAR:
    // Delete and IME compositions can change the text without WM_CHAR.
    case WM_KEYDOWN:
    case WM_IME_COMPOSITION:
    case WM_IME_ENDCOMPOSITION:
      return edit(message, wParam, lParam);
    case WM_NCDESTROY:
      // The last message: the subclass goes before the window does.
      RemoveWindowSubclass(edit_, subclassProc, 1);
      break;
    default:
      break;
  }
  return DefSubclassProc(edit_, message, wParam, lParam);
}

LRESULT FieldEdit::typed(UINT message, WPARAM wParam, LPARAM lParam) {
  const auto c = static_cast<wchar_t>(wParam);
  // After a high surrogate is refused, its low half is swallowed quietly; any other character
  // clears the flag.
  if (dropLowSurrogate_ && isLowSurrogate(c)) {  // the rest of a character already refused
    dropLowSurrogate_ = false;
    return 0;
  }
  dropLowSurrogate_ = false;
  if (c < 0x20) {
    // 0x1A is Ctrl+Z, which undoes.
    if (isEditCommand(c)) return edit(message, wParam, lParam, c == 0x1A);
    if (multiLine_ && (c == L'\r' || c == L'\n')) return edit(message, wParam, lParam);
    return 0;  // Enter in a one-line field, Esc, Tab: no character of the text
  }
  // For U+1F600, D83D is refused with a beep and the DE00 that follows is dropped.
  if (isHighSurrogate(c) || isLowSurrogate(c) || !window::fieldTakes(static_cast<char32_t>(c))) {
    dropLowSurrogate_ = isHighSurrogate(c);
    refuse();
    return 0;
  }
  return edit(message, wParam, lParam);
}

std::optional<std::wstring> FieldEdit::clipboardText() const {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(edit_)) return std::nullopt;
  std::optional<std::wstring> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = std::wstring(units);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  // The check is made on the first line only, which is what a one-line field pastes.
  if (text && !multiLine_) text = firstLineOf(*text);
  return text;
}

LRESULT FieldEdit::edit(UINT message, WPARAM wParam, LPARAM lParam, bool undo) {
  if (depth_ == 0) before();
  ++depth_;
  const bool aside = limit_ && undo;
  if (aside) limit_->setAside(true);
  const LRESULT result = DefSubclassProc(edit_, message, wParam, lParam);
  if (aside) limit_->setAside(false);
  --depth_;
  if (depth_ == 0) {
    // Text brought back by undo is not cut to the typed limit.
    if (aside) limit_->setAside(true);  // what undo brought back stays whole
    afterEdit();
    if (aside) limit_->setAside(false);
  }
  return result;
}

void FieldEdit::before() {
  before_ = text();
  SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&beforeStart_), reinterpret_cast<LPARAM>(&beforeEnd_));
  // Tells the limit the text and how many units the selection covered before the edit.
  if (limit_) limit_->remember(units(before_), beforeEnd_ - beforeStart_);
}

void FieldEdit::afterEdit() {
  const std::wstring now = text();
  if (now == before_) return;
  // Raising the depth makes changed() ignore the change notices from putting the text back or
  // trimming it.
  ++depth_;
  if (!takes(now)) {
    // Some way in we did not see coming brought a character the field
    // cannot hold: the text it had comes back.
    programSets_ = true;
    SetWindowTextW(edit_, before_.c_str());
    SendMessageW(edit_, EM_SETSEL, beforeStart_, beforeEnd_);
    programSets_ = false;
    --depth_;
    refuse();
    return;
  }
  if (limit_) {
    DWORD start = 0, end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // With the caret at 12 and an excess of 3, units 9 to 12 are replaced with nothing.
    const std::size_t excess = limit_->excess(units(now), end);
    if (excess > 0) {
      const auto from = static_cast<WPARAM>(end - excess);
      programSets_ = true;
      SendMessageW(edit_, EM_SETSEL, from, end);
      SendMessageW(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
      programSets_ = false;
    }
  }
  --depth_;
  // Trimming can bring the text back to what it was, as with one character typed past the limit;
  // nothing is reported then.
  const bool changedNow = text() != before_;
  before();
  if (changedNow && onUserEdit) onUserEdit();
}

void FieldEdit::refuse() { seams().beep(); }

}  // namespace winui
