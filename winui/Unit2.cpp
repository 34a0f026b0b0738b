/*
 * Builds and runs the help window: a read-only multi-line edit holding the usage text fills the
 * client area, and a self-painted panel sits over its top with the title, a place-and-date label
 * and two owner-drawn link buttons that carry hints. Each of the two window classes stores the
 * TForm2 in GWLP_USERDATA, so windowProc and panelProc hand their messages to handleMessage and
 * handlePanel. applyDpi sizes the window, makes the fonts and places every child for the current
 * density; it runs in the constructor and again on WM_DPICHANGED. Closing only hides the window,
 * and showHelp centres it on its monitor the first time it shows it.
 */
#include "winui/Unit2.h"

#include "platform/WideText.h"
#include "window/Fonts.h"
#include "window/HelpDesign.h"
#include "window/Texts.h"
#include "winui/ControlClasses.h"
#include "winui/ErrorDisplay.h"
#include "winui/MessageLoop.h"
#include "winui/SystemSeams.h"
#include "winui/WaitPointer.h"
#include "winui/WinColours.h"
#include "winui/WinKeys.h"
#include "winui/WinText.h"

#include <commctrl.h>

#include <stdexcept>
#include <string_view>

namespace help = window::help;
using winui::colorRef;
using winui::scaled;

namespace {

constexpr wchar_t kClassName[] = L"ParlovenTForm2";
constexpr wchar_t kPanelClassName[] = L"ParlovenHelpPanel";
// There is no sizing border and no maximize box, so the client size is always the one applyDpi
// sets.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;
// The link buttons' control ids; handlePanel's WM_COMMAND tells the two clicks apart by them.
constexpr int kSiteId = 1;
constexpr int kPostId = 2;
// The panel's frame, one line whatever the density; the labels lie inside it.
constexpr int kFrame = 1;

void registerClasses() {
  // The static local makes registration run at most once per process; after a failure every later
  // call throws again and no second attempt is made.
  static const bool registered = [] {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = TForm2::windowProc;
    c.hInstance = instance;
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    winui::setProgramIcons(c);
    c.lpszClassName = kClassName;
    // If the main class fails, the panel class is not tried.
    if (!RegisterClassExW(&c)) return false;
    WNDCLASSEXW panel{};
    panel.cbSize = sizeof panel;
    panel.lpfnWndProc = TForm2::panelProc;
    panel.hInstance = instance;
    panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    panel.lpszClassName = kPanelClassName;
    return RegisterClassExW(&panel) != 0;
  }();
  if (!registered) throw std::runtime_error("The help window's classes could not be registered");
}

// The child is made visible at zero size; applyDpi gives it its place. A failure throws out of the
// constructor.
HWND child(const wchar_t* className, const std::wstring& text, DWORD style, HWND parent, int id = 0) {
  HWND made =
      CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (!made) throw std::runtime_error("A control of the help window could not be created");
  return made;
}

// The usage text: the lines joined by CR LF, the opening empty ones too
// (they lie under the panel).
std::wstring helpText() {
  std::wstring text;
  // A separator goes before every line but the first, so three lines give two CR LF pairs and no
  // lines give an empty text; a multi-line edit breaks lines only at CR LF.
  bool first = true;
  for (const std::string& line : help::helpLines()) {
    if (!first) text += L"\r\n";
    first = false;
    text += platform::toWide(line);
  }
  return text;
}

void place(HWND control, int x, int y, int width, int height) {
  // SWP_NOZORDER keeps the panel above the edit, where createControls raised it.
  SetWindowPos(control, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

TForm2::TForm2() : TForm2(std::string(window::kTitle)) {}

TForm2::TForm2(const std::string& title) : title_(title) {
  registerClasses();
  // The window is made at zero size; applyDpi sizes it. Its caption is help::kCaption, while
  // title_ goes to the panel's title label and to the mail link.
  window_ = CreateWindowExW(kExStyle, kClassName, platform::toWide(help::kCaption).c_str(), kStyle, 0, 0, 0, 0,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window_) throw std::runtime_error("The help window could not be created");
  // Messages sent before this point find no pointer and go to DefWindowProcW; from here on they
  // reach handleMessage, so the children created next are already seen.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  dpi_ = GetDpiForWindow(window_);
  highContrast_ = winui::systemHighContrast();
  // Backs the edit's colours in WM_CTLCOLORSTATIC; owned here and deleted in the destructor.
  textBackground_ = CreateSolidBrush(colorRef(help::kTextBackground));
  createControls();
  applyDpi();
  // The text goes in once the field has its size and font, from its top.
  winui::setWindowText(Memo1, helpText());
  SendMessageW(Memo1, EM_SETSEL, 0, 0);
  // The caret and the view both start at the first line.
  SendMessageW(Memo1, WM_VSCROLL, SB_TOP, 0);
}

TForm2::~TForm2() {
  // The tooltip is a popup owned by window_, so it goes first, while its handle is still valid.
  if (tips_) DestroyWindow(tips_);
  if (window_) DestroyWindow(window_);
  // The brush is deleted after the window, so no colour message can be answered with a deleted
  // brush.
  if (textBackground_) DeleteObject(textBackground_);
}

void TForm2::createControls() {
  // The usage text, all of the client area (its text goes in later).
  Memo1 = CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_CLIPSIBLINGS | ES_MULTILINE |
                              ES_READONLY | ES_AUTOVSCROLL,
                          0, 0, 0, 0, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!Memo1) throw std::runtime_error("The help text could not be created");

  // The panel over the text's top, and its labels.
  Pan_Info = CreateWindowExW(0, kPanelClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                             window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!Pan_Info) throw std::runtime_error("The help window's panel could not be created");
  SetWindowLongPtrW(Pan_Info, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // Raising the panel above the edit, with WS_CLIPSIBLINGS on both, stops the edit from painting
  // over it.
  SetWindowPos(Pan_Info, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  // 1. The program's title; 2. the web address and the two hints.
  Lab_PName = child(L"STATIC", platform::toWide(title_), SS_CENTER | SS_NOPREFIX, Pan_Info);
  // Left empty here; applyDpi fills it once it knows the label's width and font.
  Lab_TownDate = child(L"STATIC", L"", SS_RIGHT | SS_NOPREFIX, Pan_Info);
  // Owner-drawn buttons send WM_DRAWITEM and BN_CLICKED to their parent, the panel, which handles
  // both with these ids.
  Lab_Site = child(L"BUTTON", platform::toWide(help::kSiteAddress), BS_OWNERDRAW | WS_TABSTOP, Pan_Info, kSiteId);
  Lab_Post = child(L"BUTTON", platform::toWide(help::kMakerName), BS_OWNERDRAW | WS_TABSTOP, Pan_Info, kPostId);
  // Subclass id 1 is the one linkProc removes on WM_NCDESTROY.
  for (HWND link : {Lab_Site, Lab_Post}) SetWindowSubclass(link, linkProc, 1, reinterpret_cast<DWORD_PTR>(this));

  tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  // If the tooltip cannot be made, the links still work, only without hints.
  if (tips_) {
    SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, 600);  // the hints' line breaks hold
    const std::wstring hints[] = {platform::toWide(help::siteHint()), platform::toWide(help::mailHint())};
    const HWND links[] = {Lab_Site, Lab_Post};
    for (int i = 0; i < 2; ++i) {
      TOOLINFOW tool{};
      tool.cbSize = TTTOOLINFOW_V2_SIZE;
      // TTF_IDISHWND makes uId the link's handle, so the hint covers the whole button;
      // TTF_SUBCLASS lets the tooltip watch the mouse itself, with no relaying of messages.
      tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      tool.hwnd = Pan_Info;
      tool.uId = reinterpret_cast<UINT_PTR>(links[i]);
      tool.lpszText = const_cast<wchar_t*>(hints[i].c_str());
      SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
  }
}

void TForm2::applyDpi() {
  const int width = scaled(help::kClient.width, dpi_);
  const int height = scaled(help::kClient.height, dpi_);
  RECT outer{0, 0, width, height};
  // Turns the wanted client size into the outer size for this style at this density; FALSE because
  // there is no menu.
  AdjustWindowRectExForDpi(&outer, kStyle, FALSE, kExStyle, dpi_);
  // SWP_NOMOVE keeps the position; on a change of density the handler has already moved the window
  // to the suggested place.
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  // The fonts are made anew for each density, and every control is handed the new ones below.
  textFont_ = winui::makeFont(window::kTahomaFamilies, help::kTextHeight, dpi_);
  titleFont_ = winui::makeFont(window::kTimesFamilies, help::kTitleHeight, dpi_, winui::FontStyle{.bold = true});
  linkFont_ =
      winui::makeFont(window::kTahomaFamilies, help::kTextHeight, dpi_, winui::FontStyle{.underline = true});
  // FALSE skips a redraw per control; the RedrawWindow at the end repaints everything once.
  SendMessageW(Memo1, WM_SETFONT, reinterpret_cast<WPARAM>(textFont_.get()), FALSE);
  SendMessageW(Lab_PName, WM_SETFONT, reinterpret_cast<WPARAM>(titleFont_.get()), FALSE);
  SendMessageW(Lab_TownDate, WM_SETFONT, reinterpret_cast<WPARAM>(textFont_.get()), FALSE);
  for (HWND link : {Lab_Site, Lab_Post})
    SendMessageW(link, WM_SETFONT, reinterpret_cast<WPARAM>(linkFont_.get()), FALSE);

  place(Memo1, 0, 0, width, height);
  // 3. The panel sits inside the text's sunken edge, clear of its scroll bar.
  const int edge = GetSystemMetricsForDpi(SM_CXEDGE, dpi_);
  const int vScroll = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi_);
  // The panel's left and width come from the edge and scroll bar widths at this density, so it
  // lies inside the sunken edge and clear of the scroll bar.
  place(Pan_Info, help::panelLeft(0, edge), scaled(help::kPanel.y, dpi_), help::panelWidth(width, vScroll, edge),
        scaled(help::kPanel.height, dpi_));
  // Label rectangles are designed units inside the frame: scaled, then moved by the unscaled
  // one-pixel frame.
  const auto inPanel = [this](HWND label, const window::Rect& r) {
    place(label, kFrame + scaled(r.x, dpi_), kFrame + scaled(r.y, dpi_), scaled(r.width, dpi_),
          scaled(r.height, dpi_));
  };
  inPanel(Lab_PName, help::kTitleLabel);
  inPanel(Lab_TownDate, help::kTownDateLabel);
  inPanel(Lab_Site, help::kSiteLabel);
  inPanel(Lab_Post, help::kPostLabel);

  // The place at the left end and the date at the right end, for the
  // letter widths of this font.
  HDC dc = GetDC(Lab_TownDate);
  HGDIOBJ old = SelectObject(dc, textFont_.get());
  RECT townDate;
  GetClientRect(Lab_TownDate, &townDate);
  const std::string spread = help::spreadToEnds(
      help::kTownName, help::kReleaseDate,
      [dc](const std::string& text) {
        const std::wstring wide = platform::toWide(text);
        SIZE extent{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
        return static_cast<int>(extent.cx);
      },
      townDate.right);
  // The DC gets back its old font before it is released.
  SelectObject(dc, old);
  ReleaseDC(Lab_TownDate, dc);
  winui::setWindowText(Lab_TownDate, platform::toWide(spread));
  // RDW_FRAME also repaints the caption and border, whose size may have changed.
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

// --- Showing and hiding --------------------------------------------------------

void TForm2::showHelp() {
  // A minimized window is restored first, so its rectangle is measured and shown in its normal
  // state.
  if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  // Only the first showing centres the window; later ones leave it where the user moved it.
  if (!placed_) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // The work area leaves out the taskbar; a window on no monitor falls back to the primary one.
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT frame;
    GetWindowRect(window_, &frame);
    const RECT& work = monitor.rcWork;
    // For a work area 0 to 1920 wide and a frame 600 wide, x is 0 + (1920 - 600) / 2 = 660.
    const int x = work.left + ((work.right - work.left) - (frame.right - frame.left)) / 2;
    const int y = work.top + ((work.bottom - work.top) - (frame.bottom - frame.top)) / 2;
    SetWindowPos(window_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    placed_ = true;
  }
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  // The text takes the focus unless a child of this window already holds it, such as a link
  // focused before the window was hidden.
  if (!GetFocus() || !IsChild(window_, GetFocus())) SetFocus(Memo1);
}

void TForm2::hide() { ShowWindow(window_, SW_HIDE); }

void TForm2::Lab_SiteClick() { winui::seams().openAddress(platform::toWide(help::siteUrl(help::kSiteAddress))); }

void TForm2::Lab_PostClick() {
  winui::seams().openAddress(platform::toWide(help::mailUrl(help::kMailAddress, title_)));
}

// --- Messages ----------------------------------------------------------------------

LRESULT CALLBACK TForm2::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TForm2*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages arriving before the pointer is stored or after WM_NCDESTROY clears it go to the
  // default procedure.
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  return winui::guarded([&] { return self->handleMessage(message, wParam, lParam); });
}

LRESULT CALLBACK TForm2::panelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TForm2*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  return winui::guarded([&] { return self->handlePanel(message, wParam, lParam); });
}

LRESULT CALLBACK TForm2::linkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  switch (message) {
    case WM_SETCURSOR:
      // The wait pointer, when winui::setWaitPointerFor claims the message, wins over the hand.
      if (winui::setWaitPointerFor(message)) return TRUE;
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    case WM_NCDESTROY:
      // This is the last message the link gets, so the subclass is removed here, with the id it
      // was set with.
      RemoveWindowSubclass(window, linkProc, 1);
      break;
    default:
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT TForm2::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The key's MSG comes in lParam; the result says whether previewKey took the key.
  if (message == winui::previewKeyMessage())
    return previewKey(*reinterpret_cast<const MSG*>(lParam)) ? TRUE : FALSE;
  if (winui::setWaitPointerFor(message)) return TRUE;
  switch (message) {
    case WM_CTLCOLORSTATIC:
      // A read-only edit asks its parent for colours with this message; in high-contrast mode the
      // default answer gives the system's colours.
      if (reinterpret_cast<HWND>(lParam) == Memo1 && !highContrast_) {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, colorRef(help::kTextColour));
        SetBkColor(dc, colorRef(help::kTextBackground));
        return reinterpret_cast<LRESULT>(textBackground_);
      }
      break;
    case WM_CLOSE:
      hide();  // kept for the next showing
      return 0;
    case WM_DPICHANGED: {
      // The new density is in the high word. Only the position is taken from the suggested
      // rectangle; applyDpi works out the size itself.
      dpi_ = HIWORD(wParam);
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      applyDpi();
      return 0;
    }
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
      // Colours are chosen while painting, so a full repaint is enough to apply the new setting.
      highContrast_ = winui::systemHighContrast();
      RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      break;
    case WM_ACTIVATE:
      // On activation the text takes the focus if it lies outside this window; returning 0 skips
      // the default focus handling.
      if (LOWORD(wParam) != WA_INACTIVE) {
        HWND focused = GetFocus();
        if (!focused || !IsChild(window_, focused)) SetFocus(Memo1);
      }
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

bool TForm2::previewKey(const MSG& message) {
  // WM_SYSKEYDOWN is included so keys pressed with Alt also reach the checks below.
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  const window::Modifiers modifiers = winui::heldModifiers();
  const window::Key key = winui::keyOf(message.wParam);
  // The hide key is checked first, so it wins over link keys and Tab whatever control has the
  // focus.
  if (help::hidesHelp(key)) {
    hide();
    return true;
  }
  // A link key acts only on the link that holds the focus.
  if ((message.hwnd == Lab_Site || message.hwnd == Lab_Post) && help::opensLink(key, modifiers)) {
    if (message.hwnd == Lab_Site)
      Lab_SiteClick();
    else
      Lab_PostClick();
    return true;
  }
  if (message.wParam == VK_TAB && !modifiers.control && !modifiers.alt) {
    // The text, then the two links.
    const HWND order[] = {Memo1, Lab_Site, Lab_Post};
    int at = 0;
    // If the focus is on none of the three, at stays 0 and Tab moves to Lab_Site.
    for (int i = 0; i < 3; ++i)
      if (order[i] == GetFocus()) at = i;
    // Shift adds 2, which is one step back in a cycle of three: from Memo1 (0), Shift+Tab gives (0
    // + 2) % 3 = 2, Lab_Post.
    SetFocus(order[(at + (modifiers.shift ? 2 : 1)) % 3]);
    return true;
  }
  return false;
}

LRESULT TForm2::handlePanel(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // Nonzero tells Windows the background is done; WM_PAINT paints all of it, so nothing
      // flickers in between.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(Pan_Info, &paint);
      paintPanel(dc, paint.rcPaint);
      EndPaint(Pan_Info, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: {  // the panel drawn into another picture
      RECT client;
      GetClientRect(Pan_Info, &client);
      paintPanel(reinterpret_cast<HDC>(wParam), client);
      return 0;
    }
    case WM_CTLCOLORSTATIC: {
      const auto dc = reinterpret_cast<HDC>(wParam);
      const auto label = reinterpret_cast<HWND>(lParam);
      SetBkMode(dc, TRANSPARENT);
      // Lab_PName takes the title colour and every other label the place-and-date colour.
      if (highContrast_)
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      else
        SetTextColor(dc, colorRef(label == Lab_PName ? help::kTitleColour : help::kTownDateColour));
      return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));  // the gradient shows through
    }
    case WM_DRAWITEM:
      // The panel's only owner-drawn children are the two links.
      drawLink(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == kSiteId) Lab_SiteClick();
        if (LOWORD(wParam) == kPostId) Lab_PostClick();
      }
      return 0;
    default:
      break;
  }
  return DefWindowProcW(Pan_Info, message, wParam, lParam);
}

void TForm2::paintGradient(HDC dc, const RECT& rect) const {
  RECT client;
  GetClientRect(Pan_Info, &client);
  // The picture inside the frame: rows 0 to h - 1, each of one colour.
  const int h = client.bottom - 2 * kFrame;
  for (int y = rect.top; y < rect.bottom; ++y) {
    const int row = y - kFrame;
    if (row < 0 || row >= h) continue;
    const COLORREF colour = highContrast_ ? GetSysColor(COLOR_WINDOW) : colorRef(help::gradientColour(row, h));
    SetBkColor(dc, colour);
    // Each row is clipped to the inside of the frame on the left and the right.
    const RECT line{std::max<LONG>(rect.left, kFrame), y, std::min<LONG>(rect.right, client.right - kFrame),
                    y + 1};
    // ExtTextOutW with ETO_OPAQUE and no text fills the rectangle with the background colour, so
    // no brush is needed per row.
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &line, nullptr, 0, nullptr);
  }
}

void TForm2::paintPanel(HDC dc, const RECT& area) {
  RECT client;
  GetClientRect(Pan_Info, &client);
  HBRUSH frame = CreateSolidBrush(highContrast_ ? GetSysColor(COLOR_WINDOWTEXT) : colorRef(help::kPanelFrame));
  // FrameRect draws the one-pixel line that kFrame allows for, round the whole client area.
  FrameRect(dc, &client, frame);
  DeleteObject(frame);
  paintGradient(dc, area);
}

void TForm2::drawLink(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  // The gradient behind the link, row for row as the panel has it.
  RECT inPanel = item.rcItem;
  // The button's rectangle in panel coordinates chooses the same gradient rows the panel paints at
  // that height.
  MapWindowPoints(item.hwndItem, Pan_Info, reinterpret_cast<POINT*>(&inPanel), 2);
  const int saved = SaveDC(dc);
  // The origin shift makes panel coordinates land in the button's DC: for a button at panel x 50,
  // the origin is 0 - 50 = -50, so panel x 50 draws at the button's x 0.
  SetViewportOrgEx(dc, item.rcItem.left - inPanel.left, item.rcItem.top - inPanel.top, nullptr);
  paintGradient(dc, inPanel);
  RestoreDC(dc, saved);

  const std::wstring text = winui::windowText(item.hwndItem);
  RECT area = item.rcItem;
  HGDIOBJ old = SelectObject(dc, linkFont_.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, highContrast_ ? GetSysColor(COLOR_HOTLIGHT) : colorRef(help::kLinkColour));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  // The focus rectangle is as wide as the text plus a pixel on each side, centred as DT_CENTER
  // centres the text: for an area 100 wide and text 60 wide it starts 19 pixels in and is 62 wide.
  if (item.itemState & ODS_FOCUS) {
    RECT focusRect = area;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &focusRect,
              DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    const int width = focusRect.right - focusRect.left;
    focusRect.left = area.left + ((area.right - area.left) - width) / 2 - 1;
    focusRect.right = focusRect.left + width + 2;
    SetTextColor(dc, RGB(0, 0, 0));
    DrawFocusRect(dc, &focusRect);
  }
  SelectObject(dc, old);
}
