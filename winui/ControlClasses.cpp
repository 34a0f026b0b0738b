/*
 * Gives each control kind of the design the Windows class, styles and extended styles it is
 * created with, and loads the program's icon into a window class in the system's large and small
 * sizes.
 */
#include "winui/ControlClasses.h"

#include <commctrl.h>

namespace winui {

using window::ControlKind;

ControlClass controlClass(ControlKind kind) {
  // Every control is a child and is created visible.
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  switch (kind) {
    case ControlKind::GroupBox:
      // WS_EX_CONTROLPARENT lets Tab move into the controls the box holds, and WS_CLIPCHILDREN
      // keeps the box's painting off them.
      return {L"BUTTON", kChild | BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    case ControlKind::Label:
      // SS_NOPREFIX shows an ampersand as itself instead of underlining the next letter.
      return {L"STATIC", kChild | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case ControlKind::CountLabel:
      return {L"STATIC", kChild | SS_RIGHT | SS_NOPREFIX | SS_ENDELLIPSIS, 0};  // one line, whatever the count
    case ControlKind::DriveSelector:
      return {WC_COMBOBOXW, kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case ControlKind::FolderList:
      // The parent draws each fixed-height row, while LBS_HASSTRINGS keeps the row texts in the
      // box. LBS_NOINTEGRALHEIGHT keeps the height the layout gives instead of rounding it to
      // whole rows.
      return {WC_LISTBOXW,
              kChild | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL |
                  WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case ControlKind::FileList:
      return {WC_LISTBOXW, kChild | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case ControlKind::MaskField:
    case ControlKind::LineField:
      // ES_AUTOHSCROLL lets the text run past the field's width.
      return {WC_EDITW, kChild | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::MemoField:
      // ES_WANTRETURN makes Enter insert a line break rather than press a dialog's default button.
      return {WC_EDITW,
              kChild | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_HSCROLL |
                  WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case ControlKind::CheckBox:
      return {L"BUTTON", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    case ControlKind::Button:
      return {L"BUTTON", kChild | BS_PUSHBUTTON | WS_TABSTOP, 0};  // never the default button
  }
  // Reached only by a kind value outside the enumeration: a plain static.
  return {L"STATIC", kChild, 0};
}

void setProgramIcons(WNDCLASSEXW& windowClass) {
  const auto icon = [&windowClass](int width, int height) {
    return static_cast<HICON>(
        LoadImageW(windowClass.hInstance, MAKEINTRESOURCEW(1), IMAGE_ICON, width, height, 0));
  };
  windowClass.hIcon = icon(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  windowClass.hIconSm = icon(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
}

}  // namespace winui
