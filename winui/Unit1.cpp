/*
 * The program's main window. The constructor creates the window, builds every control from
 * window::mainControls (child id kFirstControlId plus ControlId), subclasses group boxes and the
 * folder list, and wraps each text field in a winui::FieldEdit. Colours, fonts and layout come
 * next, and the MainPresenter last. The presenter then drives the window through the
 * window::MainView methods at the end, while handleMessage, handleCommand and previewKey turn
 * messages into presenter calls. Because messages already arrive during construction, every
 * handler checks presenter_. Layout is computed in 96-dpi design pixels by window::mainLayout and
 * scaled to dpi_. Folder rows, check boxes and group frames are drawn here in the colours
 * applyColours picks.
 */
#include "winui/Unit1.h"

#include "platform/WideText.h"
#include "window/Colours.h"
#include "window/FieldText.h"
#include "window/Fonts.h"
#include "window/Texts.h"
#include "winui/ControlClasses.h"
#include "winui/ErrorDisplay.h"
#include "winui/FieldEdit.h"
#include "winui/InputDiscard.h"
#include "winui/MessageLoop.h"
#include "winui/SystemSeams.h"
#include "winui/Unit2.h"
#include "winui/WaitPointer.h"
#include "winui/WinColours.h"
#include "winui/WinKeys.h"
#include "winui/WinText.h"

#include <commctrl.h>
#include <shellapi.h>
#include <uxtheme.h>
#include <vsstyle.h>

#include <algorithm>
#include <stdexcept>

using window::ControlId;
using window::ControlKind;
using winui::colorRef;
using winui::colourOf;
using winui::scaled;
using winui::unscaled;

namespace {

// Registered once by registerClass, and used by CreateWindowExW in the constructor.
constexpr wchar_t kClassName[] = L"ParlovenTForm1";
constexpr int kFirstControlId = 100;  // control ids: kFirstControlId + ControlId
// How many entries the drive selector's drop-down list shows at once.
constexpr int kDropDownEntries = 8;
// The gap between a check box's box and its caption.
constexpr int kCheckGap = 3;
// Where a folder row's icon starts past its indentation, and its text past the icon.
constexpr int kFolderIconLeft = 2;
constexpr int kFolderTextGap = 4;

// A folder icon of the shell's, small; from shell32's own icons where the
// shell has no stock icons to give.
HICON stockIcon(SHSTOCKICONID id, int shell32Index) {
  // The stock icon's handle belongs to the caller and is freed in the destructor. If neither
  // source yields an icon, nullptr comes back and drawFolderRow draws its rows without one.
  SHSTOCKICONINFO info{};
  info.cbSize = sizeof info;
  if (SUCCEEDED(SHGetStockIconInfo(id, SHGSI_ICON | SHGSI_SMALLICON, &info)) && info.hIcon) return info.hIcon;
  HICON small = nullptr;
  ExtractIconExW(L"shell32.dll", shell32Index, nullptr, &small, 1);
  return small;
}

void registerClass() {
  // The lambda runs on the first call only. Its result, failure included, is kept, so after a
  // failed registration every later construction throws too.
  static const bool registered = [] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = TForm1::windowProc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    winui::setProgramIcons(c);
    c.lpszClassName = kClassName;
    return RegisterClassExW(&c) != 0;
  }();
  if (!registered) throw std::runtime_error("The main window's class could not be registered");
}

// A client area's size in design pixels (96 dots per inch).
window::Size designSize(const RECT& client, UINT dpi) {
  // unscaled rounds to the nearest pixel: a 1200-pixel client width at 144 dpi is 800 design
  // pixels.
  return window::Size{unscaled(client.right, dpi), unscaled(client.bottom, dpi)};
}

// The same style is given to CreateWindowExW and to outerSize, so the frame added there matches
// the real window and the client area comes out at the requested size.
constexpr DWORD kStyle = winui::kMainWindowStyle;
constexpr DWORD kExStyle = winui::kMainWindowExStyle;

// The outer size of a window whose client area is client pixels.
SIZE outerSize(SIZE client, UINT dpi) {
  RECT r{0, 0, client.cx, client.cy};
  // FALSE: the window has no menu, so only the frame and caption are added, at the sizes for dpi.
  AdjustWindowRectExForDpi(&r, kStyle, FALSE, kExStyle, dpi);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

}  // namespace

TForm1::TForm1(settings::SettingsLocation settings) {
  registerClass();
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  // Created with zero size; it is sized below once GetDpiForWindow can report the density of the
  // monitor it stands on.
  window_ = CreateWindowExW(kExStyle, kClassName, platform::toWide(window::kTitle).c_str(), kStyle,
                            window::kDesignedPosition.x, window::kDesignedPosition.y, 0, 0, nullptr, nullptr,
                            instance, nullptr);
  if (!window_) throw std::runtime_error("The main window could not be created");
  // Messages sent before this line, such as WM_NCCREATE and WM_CREATE, find no pointer and get
  // default handling in windowProc.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  dpi_ = GetDpiForWindow(window_);
  // A design width of 400 at 120 dpi gives a 500-pixel client, and outerSize adds the frame for
  // that density.
  const SIZE outer = outerSize(
      SIZE{scaled(window::kDesignedClient.width, dpi_), scaled(window::kDesignedClient.height, dpi_)}, dpi_);
  SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Focus cues always shown: the window is used with the keyboard as much
  // as with the mouse.
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);

  // Order matters: the icons exist before any folder row is drawn, and applyColours makes the
  // brushes that applyDpi's repaint needs. The presenter comes last, so the controls it fills
  // already exist.
  openFolder_ = stockIcon(SIID_FOLDEROPEN, 4);
  closedFolder_ = stockIcon(SIID_FOLDER, 3);
  createControls();
  applyColours();
  applyDpi();

  presenter_ = std::make_unique<window::MainPresenter>(*this, std::move(settings));
  presenter_->create();
}

TForm1::~TForm1() {
  // DestroyWindow runs WM_NCDESTROY, which clears the window's pointer to this form and removes
  // the subclasses. Only then are the brushes and icons the controls drew with freed.
  if (window_) DestroyWindow(window_);
  for (HICON icon : {openFolder_, closedFolder_})
    if (icon) DestroyIcon(icon);
  for (HBRUSH brush : {faceBrush_, fieldBrush_})
    if (brush) DeleteObject(brush);
}

void TForm1::createControls() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  for (const window::ControlDesign& c : window::mainControls()) {
    // The parent's handle is looked up among the controls already made, so a group has to come
    // before its controls in the design's order.
    HWND parent = c.parent ? control(*c.parent) : window_;
    const winui::ControlClass kindClass = winui::controlClass(c.kind);
    // Made at the design's unscaled place; applyDpi's placeControls moves and sizes it for the
    // density.
    HWND made =
        CreateWindowExW(kindClass.exStyle, kindClass.name, platform::toWide(c.caption).c_str(), kindClass.style,
                        c.place.x, c.place.y, c.place.width, c.place.height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + static_cast<int>(c.id))),
                        instance, nullptr);
    if (!made) throw std::runtime_error(std::string("The control ") + c.name + " could not be created");
    controls_[static_cast<std::size_t>(c.id)] = made;
    switch (c.kind) {
      case ControlKind::GroupBox:
        // Subclass id 1, with this form as reference data, which groupProc and folderListProc read
        // back.
        SetWindowSubclass(made, groupProc, 1, reinterpret_cast<DWORD_PTR>(this));
        break;
      case ControlKind::FolderList:
        SetWindowSubclass(made, folderListProc, 1, reinterpret_cast<DWORD_PTR>(this));
        break;
      case ControlKind::MaskField:
        fields_[static_cast<std::size_t>(c.id)] =
            std::make_unique<winui::FieldEdit>(made, static_cast<std::size_t>(window::kMaskMaxTyped));
        // Set while presenter_ is still empty, so an edit reported before the presenter exists is
        // dropped.
        fields_[static_cast<std::size_t>(c.id)]->onUserEdit = [this] {
          if (presenter_) presenter_->maskEdited();
        };
        break;
      case ControlKind::LineField:
        // Line and memo fields take any number of typed characters, and no onUserEdit is attached
        // to them.
        fields_[static_cast<std::size_t>(c.id)] = std::make_unique<winui::FieldEdit>(made, 0);
        break;
      case ControlKind::MemoField:
        // The memo's text ends its lines with CR LF.
        SendMessageW(made, 0x1500 + 28 /* EM_SETENDOFLINE */, 1 /* EC_ENDOFLINE_CRLF */, 0);
        fields_[static_cast<std::size_t>(c.id)] = std::make_unique<winui::FieldEdit>(made, 0);
        break;
      default:
        break;
    }
  }
  // Screen readers name a field after the label right in front of it: the
  // file list's label goes right before the list, past the count. (The text
  // fields go right behind theirs as the presenter shows them.)
  SetWindowPos(control(ControlId::FLBox), control(ControlId::Lab_File), 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// --- Window procedures ------------------------------------------------------

LRESULT CALLBACK TForm1::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The pointer is empty before the constructor stores it and after WM_NCDESTROY clears it; in
  // those spans DefWindowProcW handles the message.
  auto* self = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  return winui::guarded([&] { return self->handleMessage(message, wParam, lParam); });
}

LRESULT CALLBACK TForm1::groupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR self) {
  // A group box is the parent of its controls, so their notifications land here. Forwarding them
  // lets handleMessage treat them like those of the window's direct children.
  auto* form = reinterpret_cast<TForm1*>(self);
  switch (message) {
    // What the group's controls tell their parent goes to the window.
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
      return SendMessageW(form->window_, message, wParam, lParam);
    case WM_ERASEBKGND:
      // Returning 1 says the background is erased; paintGroup then fills the whole client area
      // itself.
      return 1;  // painted whole below
    case WM_PAINT:
      return winui::guarded([&] {
        form->paintGroup(window);
        return LRESULT{0};
      });
    case WM_ENABLE:
      // Repaints so the caption is drawn again in grey or in its enabled colour.
      InvalidateRect(window, nullptr, FALSE);
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(window, groupProc, 1);
      break;
    default:
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::folderListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR self) {
  auto* form = reinterpret_cast<TForm1*>(self);
  switch (message) {
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      // LB_ITEMFROMPOINT gives the nearest row in the low word; a nonzero high word means the
      // point lies outside the list's client area, and the row is then -1.
      const LRESULT hit = SendMessageW(window, LB_ITEMFROMPOINT, 0, lParam);
      const int row = HIWORD(hit) != 0 ? -1 : static_cast<int>(LOWORD(hit));
      const auto button = message == WM_LBUTTONDBLCLK ? window::MouseButton::Left : window::MouseButton::Other;
      // When the presenter takes the double click, the list's own handling is skipped; otherwise
      // the list handles it as usual.
      if (form->presenter_ && form->presenter_->folderListDoubleClick(button, row)) return 0;
      break;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(window, folderListProc, 1);
      break;
    default:
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Sent by the message loop before a key is dispatched; lParam is the queued MSG, and TRUE keeps
  // the key from its control.
  if (message == winui::previewKeyMessage())
    return previewKey(*reinterpret_cast<const MSG*>(lParam)) ? TRUE : FALSE;
  // When winui::setWaitPointerFor handles the message, nothing else here runs.
  if (winui::setWaitPointerFor(message)) return TRUE;
  switch (message) {
    case WM_COMMAND:
      // Only commands from controls (lParam is the control) are handled; others go on to
      // DefWindowProcW.
      if (lParam) return handleCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      break;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      // Custom draw is taken over only for check boxes; a handle not among controls_ yields
      // ControlId{-1} and is left to the default.
      if (header->code != NM_CUSTOMDRAW) break;
      const ControlId from = idOf(header->hwndFrom);
      if (from != ControlId{-1} && window::controlDesign(from).kind == ControlKind::CheckBox)
        return drawCheckBox(*reinterpret_cast<NMCUSTOMDRAW*>(lParam));
      break;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      return controlColour(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Only the folder list is owner-drawn here.
      if (item.hwndItem == control(ControlId::DLBox)) {
        drawFolderRow(item);
        return TRUE;
      }
      break;
    }
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(window_, &r);
      // Filled with faceBrush_ so the background follows applyColours, including the high-contrast
      // case.
      FillRect(reinterpret_cast<HDC>(wParam), &r, faceBrush_);
      return 1;
    }
    case WM_SIZE:
      // The restored size is recorded only when the window is neither minimized nor maximized, so
      // clientSize can still report it in those states.
      if (wParam == SIZE_RESTORED) rememberRestoredSize();
      placeControls();
      return 0;
    case WM_GETMINMAXINFO: {
      // Read from the window itself, which may just have moved to a monitor of another density.
      const UINT dpi = GetDpiForWindow(window_);
      const SIZE least =
          outerSize(SIZE{scaled(window::kMinClient.width, dpi), scaled(window::kMinClient.height, dpi)}, dpi);
      reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = POINT{least.cx, least.cy};
      return 0;
    }
    case WM_DPICHANGED: {
      // The new density is in the high word (the low word holds the same value). applyDpi lays out
      // for the old client size; the SetWindowPos below then sends WM_SIZE, and the new client
      // size triggers a fresh layout.
      dpi_ = HIWORD(wParam);
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      applyDpi();
      SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
      // Then falls through to DefWindowProcW.
      applyColours();
      break;
    case WM_ACTIVATE:
      // On deactivation the focused child is remembered, and on activation or WM_SETFOCUS it gets
      // the focus back, so returning to the window brings the caret to where it was.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focused = GetFocus();
        if (focused && IsChild(window_, focused)) lastFocus_ = focused;
      } else if (lastFocus_ && IsWindow(lastFocus_)) {
        SetFocus(lastFocus_);
      }
      return 0;
    case WM_SETFOCUS:
      if (lastFocus_ && IsWindow(lastFocus_)) SetFocus(lastFocus_);
      return 0;
    case WM_CLOSE:
      // closeRequested decides whether closing goes ahead, and closed_ keeps it to once. The
      // window is only hidden here; the destructor destroys it, and onClosed tells the caller.
      if (presenter_ && presenter_->closeRequested() && !closed_) {
        closed_ = true;
        ShowWindow(window_, SW_HIDE);
        if (onClosed) onClosed();
      }
      // DefWindowProcW never sees WM_CLOSE, so closing never destroys the window here.
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // Windows ends: the settings are saved as at closing.
      if (wParam && presenter_ && !closed_) presenter_->closeRequested();
      return 0;
    case WM_NCDESTROY:
      // Clears the pointer, so windowProc stops reaching this form for the window's last messages.
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT TForm1::handleCommand(HWND from, int code) {
  const ControlId id = idOf(from);
  // Commands from handles outside controls_, or that arrive before the presenter exists, are
  // ignored.
  if (id == ControlId{-1} || !presenter_) return 0;
  switch (window::controlDesign(id).kind) {
    case ControlKind::Button:
      if (code == BN_CLICKED) presenter_->buttonClicked(id);
      break;
    case ControlKind::CheckBox:
      // While setChecked is at work, presenterSets_ is true, so a state the presenter set is not
      // reported back as the user's toggle.
      if (code == BN_CLICKED && !presenterSets_) presenter_->checkBoxToggled(id);
      break;
    case ControlKind::MaskField:
    case ControlKind::LineField:
    case ControlKind::MemoField:
      // FieldEdit::changed checks the new text; a change made by setFieldText is skipped in the
      // same way as for check boxes.
      if (code == EN_CHANGE && !presenterSets_) field(id)->changed();
      break;
    case ControlKind::DriveSelector: {
      // A drive is chosen when the drop-down list closes on it, or by the
      // arrow keys on the closed selector; not while the list is browsed.
      const bool dropped = SendMessageW(from, CB_GETDROPPEDSTATE, 0, 0) != 0;
      // Browsing the open list raises CBN_SELCHANGE with the list dropped, which is ignored;
      // CBN_SELENDOK or an arrow key on the closed selector chooses the drive.
      if (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !dropped))
        presenter_->driveChosen(static_cast<int>(SendMessageW(from, CB_GETCURSEL, 0, 0)));
      break;
    }
    default:
      break;
  }
  return 0;
}

bool TForm1::previewKey(const MSG& message) {
  // Only key presses are taken, and none before the presenter exists.
  if (!presenter_ || (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)) return false;
  const window::Modifiers modifiers = winui::heldModifiers();
  const ControlId at = idOf(message.hwnd);
  switch (message.wParam) {
    case VK_TAB:
      // Ctrl+Tab and Alt+Tab go on to the control and the system; plain Tab moves forward and
      // Shift+Tab back.
      if (modifiers.control || modifiers.alt) return false;
      moveFocus(!modifiers.shift);
      return true;
    case VK_ESCAPE:
      // The multi-line fields take Esc and do nothing with it; an open
      // drop-down list takes it to close itself.
      if (at == ControlId::Memo_Find || at == ControlId::Memo_Replace) return true;
      // false lets the open list close itself instead of the window seeing Esc.
      if (at == ControlId::DCBox && SendMessageW(message.hwnd, CB_GETDROPPEDSTATE, 0, 0)) return false;
      return presenter_->windowKey(window::Key::Escape, modifiers);
    case VK_RETURN:
      // Enter means something only on the folder list; in every other control it goes on to the
      // control.
      if (at == ControlId::DLBox) return presenter_->folderListKey(window::Key::Enter, modifiers);
      return false;
    default:
      return false;
  }
}

void TForm1::moveFocus(bool forward) {
  const auto& order = window::mainTabOrder();
  const int count = static_cast<int>(order.size());
  HWND focused = GetFocus();
  int at = -1;
  // The last match wins. IsChild also counts a control's own child windows, so focus inside a
  // control's inner child is still found at that control.
  for (int i = 0; i < count; ++i) {
    HWND c = control(order[static_cast<std::size_t>(i)]);
    if (c == focused || IsChild(c, focused)) at = i;
  }
  // With no match, the first step lands on the first entry going forward, and on the last going
  // back.
  if (at < 0) at = forward ? count - 1 : 0;
  for (int step = 1; step <= count; ++step) {
    // The wrap stays in range for negative steps: with 5 entries, one step back from 0 gives (-1 %
    // 5 + 5) % 5 = 4.
    const int i = ((at + (forward ? step : -step)) % count + count) % count;
    const ControlId id = order[static_cast<std::size_t>(i)];
    HWND c = control(id);
    // Hidden or disabled controls are skipped. When all are, the loop ends and the focus stays
    // where it was.
    if (!IsWindowVisible(c) || !IsWindowEnabled(c)) continue;
    SetFocus(c);
    lastFocus_ = c;
    const ControlKind kind = window::controlDesign(id).kind;
    // Text fields reached by Tab get their whole text selected, as in a dialog.
    if (kind == ControlKind::LineField || kind == ControlKind::MaskField) SendMessageW(c, EM_SETSEL, 0, -1);
    return;
  }
}

ControlId TForm1::idOf(HWND c) const {
  for (std::size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i] == c && c) return static_cast<ControlId>(i);
  return ControlId{-1};
}

winui::FieldEdit* TForm1::field(ControlId id) const {
  winui::FieldEdit* f = fields_[static_cast<std::size_t>(id)].get();
  // Throws for any control that has no FieldEdit, such as a button or a list.
  if (!f) throw std::logic_error(std::string(window::controlDesign(id).name) + " is no text field");
  return f;
}

// --- Density, places and colours -------------------------------------------

void TForm1::applyDpi() {
  // New fonts for the density, one plain and one bold; buttons get the bold one.
  font_ = winui::makeFont(window::kSansFamilies, window::kSansHeight, dpi_);
  boldFont_ = winui::makeFont(window::kSansFamilies, window::kSansHeight, dpi_, winui::FontStyle{.bold = true});
  for (const window::ControlDesign& c : window::mainControls()) {
    HFONT f = c.kind == ControlKind::Button ? boldFont_.get() : font_.get();
    SendMessageW(control(c.id), WM_SETFONT, reinterpret_cast<WPARAM>(f), FALSE);
  }
  // Row heights are set in device pixels for the current density.
  SendMessageW(control(ControlId::DLBox), LB_SETITEMHEIGHT, 0, scaled(window::kFolderItemHeight, dpi_));
  SendMessageW(control(ControlId::FLBox), LB_SETITEMHEIGHT, 0, scaled(window::kFileItemHeight, dpi_));
  // The drive selector's closed height as designed: its selection field's
  // height is what the system lets one set, and the selector follows it.
  // The closed height comes with the font, wherever the selector stands, so
  // the controls are placed once, after it.
  HWND drives = control(ControlId::DCBox);
  RECT closed;
  GetWindowRect(drives, &closed);
  // With -1, CB_GETITEMHEIGHT and CB_SETITEMHEIGHT work on the selection field, not on the list's
  // rows.
  const int item = static_cast<int>(SendMessageW(drives, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  const int wanted = scaled(window::controlDesign(ControlId::DCBox).place.height, dpi_);
  if (closed.bottom - closed.top != wanted)
    SendMessageW(drives, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), item + wanted - (closed.bottom - closed.top));
  placeControls();
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

void TForm1::placeControls() {
  // The WM_SIZE that the constructor's SetWindowPos sends comes before the last control exists;
  // nothing is placed then.
  if (!controls_.back()) return;  // still being made
  RECT client;
  GetClientRect(window_, &client);
  if (client.right <= 0 || client.bottom <= 0) return;  // minimized
  const Placement now{client.right, client.bottom, dpi_};
  // Placement holds the client size and density; when neither changed since the last layout,
  // nothing is moved.
  if (now == placedFor_) return;
  placedFor_ = now;
  // The captions are measured on one screen context in the text font, as
  // the controls draw them.
  HDC dc = GetDC(window_);
  HGDIOBJ old = SelectObject(dc, font_.get());
  // The layout is built in design pixels; each label's size is measured in font_ on this DC.
  const window::MainLayout layout = window::mainLayout(designSize(client, dpi_), [this, dc](ControlId id) {
    return winui::labelSize(dc, winui::windowText(control(id)), dpi_);
  });
  for (const window::ControlDesign& c : window::mainControls()) {
    const window::Rect& r = layout[static_cast<std::size_t>(c.id)];
    const int x = scaled(r.x, dpi_);
    const int y = scaled(r.y, dpi_);
    // Edges are scaled, not widths, so controls that touch at 96 dpi still touch. At 144 dpi, a
    // control at x 1, width 1 spans 2 to 3 and its neighbour at x 2 starts at 3, whereas scaling
    // the width alone (2) would reach 4.
    int width = scaled(r.x + r.width, dpi_) - x;
    int height = scaled(r.y + r.height, dpi_) - y;
    // The combo box's window height includes its drop-down, which is sized here for
    // kDropDownEntries rows.
    if (c.kind == ControlKind::DriveSelector)  // the window's height is its open list's
      height += kDropDownEntries * scaled(window::kFileItemHeight + 3, dpi_);
    // A check box's caption in a stand-in face that is a little wider than
    // the design's takes the room to its right rather than being cut.
    if (c.kind == ControlKind::CheckBox) width = std::max(width, checkBoxWidth(control(c.id), dc));
    SetWindowPos(control(c.id), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The DC's own font is put back before it is released.
  SelectObject(dc, old);
  ReleaseDC(window_, dc);
}

int TForm1::checkBoxWidth(HWND box, HDC dc) const {
  const std::wstring caption = winui::windowText(box);
  SIZE extent{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
  // The same parts drawCheckBox lays out: the check mark's metric, the gap, then the caption's
  // extent.
  return GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi_) + scaled(kCheckGap, dpi_) + extent.cx;
}

void TForm1::rememberRestoredSize() {
  RECT client;
  GetClientRect(window_, &client);
  // Kept in design pixels, so it can be stored and scaled for any density.
  restoredClient_ = designSize(client, dpi_);
}

void TForm1::applyColours() {
  highContrast_ = winui::systemHighContrast();
  const COLORREF themed = GetSysColor(COLOR_BTNFACE);
  face_ = themed;
  if (!highContrast_) {
    // Outside high contrast, the design's face colour is used only when window::mainColours says
    // so; otherwise the system's button face stays.
    const window::MainColours colours = window::mainColours(colourOf(themed));
    if (colours.designedFace) face_ = colorRef(colours.face);
  }
  // Called first from the constructor with both brushes empty; afterwards the old brushes are
  // freed before they are replaced.
  for (HBRUSH brush : {faceBrush_, fieldBrush_})
    if (brush) DeleteObject(brush);
  faceBrush_ = CreateSolidBrush(face_);
  fieldBrush_ = CreateSolidBrush(highContrast_ ? GetSysColor(COLOR_WINDOW) : colorRef(window::kFieldBackground));
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

LRESULT TForm1::controlColour(UINT message, HDC dc, HWND c) {
  // In high contrast, every control keeps the system's colours.
  if (highContrast_)
    return DefWindowProcW(window_, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(c));
  const ControlId id = idOf(c);
  // Handles not among controls_ are coloured like labels.
  const ControlKind kind = id == ControlId{-1} ? ControlKind::Label : window::controlDesign(id).kind;
  if (kind == ControlKind::MaskField || kind == ControlKind::LineField || kind == ControlKind::MemoField) {
    SetTextColor(dc, colorRef(window::kNavy));
    SetBkColor(dc, colorRef(window::kFieldBackground));
    // The brush is the form's own and stays alive until the colours change or the form goes.
    return reinterpret_cast<LRESULT>(fieldBrush_);
  }
  SetTextColor(dc, message == WM_CTLCOLORBTN ? GetSysColor(COLOR_BTNTEXT) : colorRef(window::kNavy));
  SetBkColor(dc, face_);
  return reinterpret_cast<LRESULT>(faceBrush_);
}

void TForm1::paintGroup(HWND group) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(group, &paint);
  RECT r;
  GetClientRect(group, &r);
  FillRect(dc, &r, faceBrush_);
  HGDIOBJ old = SelectObject(dc, font_.get());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // An etched frame from half the caption's height down: a shadow line with
  // a light line inside and below it.
  const int top = metrics.tmHeight / 2;
  const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
  const COLORREF light = GetSysColor(COLOR_3DHILIGHT);
  const auto line = [&](int x1, int y1, int x2, int y2, COLORREF colour) {
    // One pixel wide, inclusive of both ends; ExtTextOutW with ETO_OPAQUE and no text just fills
    // the rectangle with the background colour.
    RECT l{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &l, nullptr, 0, nullptr);
  };
  const int right = r.right - 1;
  const int bottom = r.bottom - 1;
  // The shadow rectangle runs from (0, top) to (right - 1, bottom - 1). The light lines lie one
  // pixel inside it, plus along the outer bottom and right edges, which gives the etched look.
  line(0, top, right - 1, top, shadow);
  line(0, top, 0, bottom - 1, shadow);
  line(right - 1, top, right - 1, bottom - 1, shadow);
  line(0, bottom - 1, right - 1, bottom - 1, shadow);
  line(1, top + 1, right - 2, top + 1, light);
  line(1, top + 1, 1, bottom - 2, light);
  line(0, bottom, right, bottom, light);
  line(right, top, right, bottom, light);
  // The caption on the window's background.
  const std::wstring caption = winui::windowText(group);
  SIZE extent{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
  const int captionLeft = scaled(window::kGroupCaptionLeft, dpi_);
  RECT text{captionLeft, 0, captionLeft + extent.cx, metrics.tmHeight};
  // Clears the frame line behind the caption before the text is drawn over it.
  FillRect(dc, &text, faceBrush_);
  SetBkMode(dc, TRANSPARENT);
  COLORREF colour = highContrast_ ? GetSysColor(COLOR_WINDOWTEXT) : colorRef(window::kNavy);
  // A disabled group's caption is grey in either colour scheme.
  if (!IsWindowEnabled(group)) colour = GetSysColor(COLOR_GRAYTEXT);
  SetTextColor(dc, colour);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  EndPaint(group, &paint);
}

void TForm1::drawFolderRow(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT row = item.rcItem;
  // In high contrast, rows are filled with the system window colour, not the face brush.
  FillRect(dc, &row, highContrast_ ? GetSysColorBrush(COLOR_WINDOW) : faceBrush_);
  // Without an item (an empty list being focused), only the background is drawn.
  if (item.itemID == static_cast<UINT>(-1)) return;
  const auto index = static_cast<WPARAM>(item.itemID);
  const auto length = static_cast<int>(SendMessageW(item.hwndItem, LB_GETTEXTLEN, index, 0));
  // One extra slot for the terminator LB_GETTEXT writes, trimmed off after; LB_ERR counts as zero
  // length.
  std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
  SendMessageW(item.hwndItem, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(std::max(length, 0)));
  const auto data = static_cast<LPARAM>(item.itemData);
  // setFolderRows packs the level in the low 16 bits and the open flag in bit 16.
  const int level = static_cast<int>(data & 0xFFFF);
  const bool open = (data >> 16) != 0;

  // Indented by its level; the highlight of a selected row starts there.
  RECT shown = row;
  shown.left += level * scaled(window::kFolderIndent, dpi_);
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  COLORREF textColour = highContrast_ ? GetSysColor(COLOR_WINDOWTEXT) : colorRef(window::kNavy);
  if (selected) {
    const COLORREF highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    if (!highContrast_)
      highlight = colorRef(window::readableHighlight(colourOf(highlight), colourOf(highlightText)));
    // A brush is made and freed for each selected row.
    HBRUSH brush = CreateSolidBrush(highlight);
    FillRect(dc, &shown, brush);
    DeleteObject(brush);
    textColour = highlightText;
  }
  const int iconSize = scaled(window::kFolderIconSize, dpi_);
  const int iconLeft = shown.left + scaled(kFolderIconLeft, dpi_);
  if (HICON icon = open ? openFolder_ : closedFolder_)
    DrawIconEx(dc, iconLeft, row.top + (row.bottom - row.top - iconSize) / 2, icon, iconSize, iconSize, 0,
               nullptr, DI_NORMAL);
  RECT textRect = shown;
  textRect.left = iconLeft + iconSize + scaled(kFolderTextGap, dpi_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, textColour);
  HGDIOBJ old = SelectObject(dc, font_.get());
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(dc, old);
  // The focus rectangle covers the indented part of the row, unless the list asks for no focus
  // rectangle.
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) DrawFocusRect(dc, &shown);
}

LRESULT TForm1::drawCheckBox(NMCUSTOMDRAW& draw) {
  // Only the pre-paint stage is taken over; CDRF_SKIPDEFAULT then keeps the button from drawing
  // anything itself. In high contrast the button draws itself.
  if (draw.dwDrawStage != CDDS_PREPAINT || highContrast_) return CDRF_DODEFAULT;
  HWND box = draw.hdr.hwndFrom;
  HDC dc = draw.hdc;
  const RECT area = draw.rc;
  FillRect(dc, &area, faceBrush_);
  const bool checked = SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
  const bool enabled = IsWindowEnabled(box) != FALSE;
  const bool pressed = (draw.uItemState & CDIS_SELECTED) != 0;
  const bool hot = (draw.uItemState & CDIS_HOT) != 0;
  const int size = GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi_);
  // The box is square at the menu check metric and centred vertically in the control.
  RECT check{area.left, area.top + (area.bottom - area.top - size) / 2, 0, 0};
  check.right = check.left + size;
  check.bottom = check.top + size;
  // With no theme for the button, DrawFrameControl draws the classic box instead.
  if (HTHEME theme = OpenThemeData(box, L"BUTTON")) {
    int state = checked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL;
    if (!enabled)
      state += 3;  // ...DISABLED
    else if (pressed)
      state += 2;  // ...PRESSED
    else if (hot)
      state += 1;  // ...HOT
    DrawThemeBackground(theme, dc, BP_CHECKBOX, state, &check, nullptr);
    CloseThemeData(theme);
  } else {
    UINT flags = DFCS_BUTTONCHECK | (checked ? DFCS_CHECKED : 0) | (enabled ? 0 : DFCS_INACTIVE) |
                 (pressed ? DFCS_PUSHED : 0);
    DrawFrameControl(dc, &check, DFC_BUTTON, flags);
  }
  const std::wstring caption = winui::windowText(box);
  RECT text = area;
  text.left = check.right + scaled(kCheckGap, dpi_);
  HGDIOBJ old = SelectObject(dc, font_.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, enabled ? colorRef(window::kNavy) : GetSysColor(COLOR_GRAYTEXT));
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The cue is drawn only while the UI state shows focus, which the constructor turned on.
  if ((draw.uItemState & CDIS_FOCUS) && !(SendMessageW(box, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
    RECT focusRect = text;
    // DT_CALCRECT only measures; the rectangle is then centred on the text line and grown by one
    // pixel each way. With text 0 to 20 and a 16-pixel caption, it runs from 1 to 19.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &focusRect,
              DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    const int middle = (text.top + text.bottom) / 2;
    const int height = focusRect.bottom - focusRect.top;
    focusRect.top = middle - height / 2 - 1;
    focusRect.bottom = focusRect.top + height + 2;
    focusRect.left -= 1;
    focusRect.right += 1;
    DrawFocusRect(dc, &focusRect);
  }
  SelectObject(dc, old);
  return CDRF_SKIPDEFAULT;
}

// --- window::MainView --------------------------------------------------------

void TForm1::show(int showCommand) {
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
  // The presenter hears of it only once the window is visible and painted.
  presenter_->shown();
}

void TForm1::setFolderRows(const std::vector<window::FolderRow>& rows, int currentRow) {
  HWND list = control(ControlId::DLBox);
  // Redraw stays off while the list is refilled and is turned back on with one invalidation at the
  // end.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const window::FolderRow& row : rows) {
    const LRESULT at =
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::toWide(row.text).c_str()));
    // A row LB_ADDSTRING could not add gets no data.
    if (at >= 0)
      SendMessageW(list, LB_SETITEMDATA, static_cast<WPARAM>(at),
                   static_cast<LPARAM>((row.level & 0xFFFF) | (row.open ? 0x10000 : 0)));
  }
  // A currentRow of -1 leaves no row selected.
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(currentRow), 0);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

int TForm1::currentFolderRow() const {
  const LRESULT row = SendMessageW(control(ControlId::DLBox), LB_GETCURSEL, 0, 0);
  return row == LB_ERR ? -1 : static_cast<int>(row);
}

void TForm1::setDrives(const std::vector<std::string>& texts) {
  HWND drives = control(ControlId::DCBox);
  // Only fills the list; showDrive sets the selection separately.
  SendMessageW(drives, CB_RESETCONTENT, 0, 0);
  for (const std::string& text : texts)
    SendMessageW(drives, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::toWide(text).c_str()));
}

void TForm1::showDrive(int index) {
  SendMessageW(control(ControlId::DCBox), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void TForm1::setFiles(const std::vector<std::string>& names) {
  HWND list = control(ControlId::FLBox);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  std::size_t characters = 0;
  for (const std::string& name : names) characters += name.size() + 1;
  // Reserves room for every name before adding them one by one, counting each name's length plus a
  // terminator as wide characters.
  SendMessageW(list, LB_INITSTORAGE, names.size(), characters * sizeof(wchar_t));
  for (const std::string& name : names)
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::toWide(name).c_str()));
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

int TForm1::selectedFile() const {
  const LRESULT row = SendMessageW(control(ControlId::FLBox), LB_GETCURSEL, 0, 0);
  return row == LB_ERR ? -1 : static_cast<int>(row);
}

void TForm1::selectFile(int index) {
  SendMessageW(control(ControlId::FLBox), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void TForm1::clearFileSelection() {
  SendMessageW(control(ControlId::FLBox), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void TForm1::setCountText(const std::string& text) {
  winui::setWindowText(control(ControlId::Lab_Count), platform::toWide(text));
}

std::string TForm1::fieldText(ControlId id) const {
  const winui::FieldEdit* f = field(id);
  std::string bytes = window::fieldBytes(winui::units(f->text()));
  // A line break pasted or put in as a lone CR or LF ends a line as CR LF does.
  return f->multiLine() ? window::crLfText(bytes) : bytes;
}

void TForm1::setFieldText(ControlId id, const std::string& text) {
  // exchange, with the old value restored after, keeps presenterSets_ true until the outermost set
  // ends. Meanwhile the field's EN_CHANGE is not taken as the user's edit.
  const bool was = std::exchange(presenterSets_, true);
  field(id)->setText(winui::wideFromCp1251(text));
  presenterSets_ = was;
}

bool TForm1::isChecked(ControlId box) const {
  return SendMessageW(control(box), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm1::setChecked(ControlId box, bool checked) {
  const bool was = std::exchange(presenterSets_, true);
  SendMessageW(control(box), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  presenterSets_ = was;
}

void TForm1::showTextFields(bool multiLine) {
  for (const window::LabelDesign& l : window::mainLabels()) {
    // Labels whose one-line and multi-line fields are the same control have nothing to switch.
    if (l.oneLine == l.multiLine) continue;
    HWND shown = control(l.field(multiLine));
    HWND hidden = control(l.field(!multiLine));
    ShowWindow(hidden, SW_HIDE);
    // SW_SHOWNA shows the field without activating it.
    ShowWindow(shown, SW_SHOWNA);
    // Right behind its label, for screen readers.
    SetWindowPos(shown, control(l.label), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void TForm1::enableControl(ControlId id, bool enabled) {
  // Controls whose design parent is id follow the same state.
  EnableWindow(control(id), enabled);
  // A group takes its controls with it.
  for (const window::ControlDesign& c : window::mainControls())
    if (c.parent == id) EnableWindow(control(c.id), enabled);
}

void TForm1::focus(ControlId id) {
  // Remembered even while the window is hidden, so WM_SETFOCUS or WM_ACTIVATE gives the focus to
  // it once the window shows.
  lastFocus_ = control(id);
  if (IsWindowVisible(window_)) SetFocus(control(id));
}

void TForm1::setWaitPointer(bool on) { winui::showWaitPointer(on); }

void TForm1::holdInput(bool hold) {
  // While held, nothing takes messages: the run works on this thread. What
  // waited meanwhile is thrown away before the window takes input again.
  if (!hold) winui::discardQueuedInput();
}

void TForm1::repaintNow() {
  // Paints what is invalid now in every window of this thread, the help window included, since no
  // WM_PAINT is taken while a run works.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) {
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        return TRUE;
      },
      0);
  // Looking at the queue tells Windows the program still answers; nothing is taken from it.
  MSG message;
  // PM_NOREMOVE over the WM_NULL range takes nothing from the queue.
  PeekMessageW(&message, nullptr, WM_NULL, WM_NULL, PM_NOREMOVE);
}

void TForm1::showInformation(const std::string& title, const std::string& text) {
  winui::seams().messageBox(window_, platform::toWide(text), platform::toWide(title), MB_OK | MB_ICONINFORMATION);
}

bool TForm1::askQuestion(const std::string& title, const std::string& text) {
  // Yes is the default button; any answer other than IDYES counts as no.
  return winui::seams().messageBox(window_, platform::toWide(text), platform::toWide(title),
                                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1) == IDYES;
}

void TForm1::showError(const std::string& title, const std::string& text) { winui::showErrorText(title, text); }

window::Point TForm1::windowPosition() const {
  if (IsIconic(window_)) {
    // The place it comes back to, in screen coordinates (the placement's
    // are the work area's).
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window_, &placement);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The normal position is in work-area coordinates. With the work area starting at top 40 and a
    // normal top of 100, the screen top is 140.
    return window::Point{placement.rcNormalPosition.left + work.left, placement.rcNormalPosition.top + work.top};
  }
  RECT r;
  GetWindowRect(window_, &r);
  return window::Point{r.left, r.top};
}

window::Size TForm1::clientSize() const {
  // Minimized or maximized, it reports the last restored size that rememberRestoredSize or
  // placeWindow kept.
  if (IsIconic(window_) || IsZoomed(window_)) return restoredClient_;
  RECT client;
  GetClientRect(window_, &client);
  return designSize(client, dpi_);
}

bool TForm1::isWindowMaximized() const {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(window_, &placement);
  // A window minimized from the maximized state also counts as maximized.
  return placement.showCmd == SW_SHOWMAXIMIZED ||
         (IsIconic(window_) && (placement.flags & WPF_RESTORETOMAXIMIZED) != 0);
}

void TForm1::placeWindow(window::Point position, window::Size client) {
  // Moved first, so the density read next is that of the monitor it now stands on.
  SetWindowPos(window_, nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Moved to another monitor, it may have another density now.
  const UINT dpi = GetDpiForWindow(window_);
  constexpr int kMostPixels = 1 << 20;
  const auto pixels = [&](int v) {
    // MulDiv returns -1 on overflow, which the clamp turns into 0, like any other negative;
    // results above kMostPixels are cut to it. A client width of 500 at 120 dpi becomes 625.
    return static_cast<int>(std::clamp<long long>(MulDiv(v, dpi, 96), 0, kMostPixels));
  };
  const SIZE outer = outerSize(SIZE{pixels(client.width), pixels(client.height)}, dpi);
  SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Remembered in design pixels as given, for clientSize to report while minimized or maximized.
  restoredClient_ = client;
}

std::optional<window::Size> TForm1::desktopSize() const {
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  // The virtual screen spans all monitors; zero metrics yield no size.
  if (width <= 0 || height <= 0) return std::nullopt;
  return window::Size{unscaled(width, dpi_), unscaled(height, dpi_)};
}

// Goes through WM_CLOSE, so the presenter decides exactly as when the user closes the window.
void TForm1::closeWindow() { SendMessageW(window_, WM_CLOSE, 0, 0); }

void TForm1::showHelp() {
  if (!help_ && makeHelp_) {
    // The maker hands out a window owned on its own side; this form only keeps the pointer.
    help_ = makeHelp_();
    makeHelp_ = nullptr;  // once made; a maker that failed is asked again next time
  }
  if (help_) help_->showHelp();
}
