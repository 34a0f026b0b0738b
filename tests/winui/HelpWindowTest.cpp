// The help window made of Windows' controls: its frame and text, the panel
// inside the text's edge with its drawn gradient, the title's width, the
// links and their addresses, the keys, hiding and showing again.

#include "WinuiTestSupport.h"

#include "platform/WideText.h"
#include "window/HelpDesign.h"
#include "winui/MessageLoop.h"
#include "winui/Unit2.h"
#include "winui/WinText.h"

#include <gtest/gtest.h>

namespace {

using namespace winuitest;

// TForm2 is given this caption. The title label must show it, and the mail link's subject must
// carry it with each space written as %20, so the two spaces become %20%20.
const std::string kTitle = "Parloven  ver 1.4";

// GetClientRect always puts left and top at 0, so right and bottom are the inner width and height.
RECT clientRect(HWND h) {
  RECT r;
  GetClientRect(h, &r);
  return r;
}

TEST(HelpWindow, AFixedWindowWithMinimizeAndSystemMenuAndTheReadOnlyText) {
  TForm2 help(kTitle);
  EXPECT_FALSE(IsWindowVisible(help.handle()));  // made hidden
  EXPECT_EQ(winui::windowText(help.handle()), L"Помощь");
  const LONG style = GetWindowLongW(help.handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  // The help window's client area is 392 x 423 pixels. The memo's right edge also reaches 392, so
  // the text fills the whole width.
  EXPECT_EQ(clientRect(help.handle()).right, 392);
  EXPECT_EQ(clientRect(help.handle()).bottom, 423);
  EXPECT_EQ(placeInParent(help.memo()).right, 392);
  const LONG memo = GetWindowLongW(help.memo(), GWL_STYLE);
  EXPECT_TRUE(memo & ES_READONLY);
  EXPECT_TRUE(memo & ES_MULTILINE);
  EXPECT_TRUE(memo & WS_VSCROLL);
  EXPECT_FALSE(memo & ES_AUTOHSCROLL);  // lines wrap at the window's width
  const std::wstring text = winui::windowText(help.memo());
  EXPECT_NE(text.find(L"Программа предназначена для поиска и замены"), std::wstring::npos);
  // The closing line is 21 characters long. Finding it at size - 21 means it ends the text, with
  // no line break after it.
  EXPECT_EQ(text.rfind(L"   (c) Parloven, 2026"), text.size() - 21);
}

// The text opens with empty lines that the panel covers; the first written
// line stands just below the panel when the window first shows.
TEST(HelpWindow, TheTextIsEveryHelpLineEmptyOnesTooWithTheFirstWrittenLineBelowThePanel) {
  // Every help line is joined with CRLF between lines only, so there is no break before the first
  // line or after the last one. Empty lines are kept, which makes the memo's line count match
  // helpLines.
  const std::vector<std::string>& lines = window::help::helpLines();
  std::wstring expected;
  for (std::size_t i = 0; i < lines.size(); ++i)
    expected += (i == 0 ? L"" : L"\r\n") + platform::toWide(lines[i]);
  TForm2 help(kTitle);
  EXPECT_EQ(winui::windowText(help.memo()), expected);

  std::size_t firstWritten = 0;
  while (firstWritten < lines.size() && lines[firstWritten].empty()) ++firstWritten;
  // Both asserts are needed. Without an empty line, lineTop(firstWritten - 1) would wrap below
  // zero. Without a written line, it would index past the end of lines.
  ASSERT_GT(firstWritten, 0u);
  ASSERT_LT(firstWritten, lines.size());
  help.showHelp();
  pump();
  // The memo must be at its top. Otherwise the line positions below would not show where the lines
  // stand when the window first shows.
  ASSERT_EQ(SendMessageW(help.memo(), EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  // EM_LINEINDEX gives the character index of a line's start, and EM_POSFROMCHAR packs that
  // character's y into the high word. The short cast keeps a position above the memo negative.
  // MapWindowPoints moves it into the help window's client coordinates, the space the panel's
  // bottom is compared in.
  const auto lineTop = [&](std::size_t line) {
    const LRESULT at = SendMessageW(help.memo(), EM_LINEINDEX, line, 0);
    POINT top{0, static_cast<short>(HIWORD(SendMessageW(help.memo(), EM_POSFROMCHAR, at, 0)))};
    MapWindowPoints(help.memo(), help.handle(), &top, 1);
    return top.y;
  };
  const LONG panelBottom = placeInParent(help.infoPanel()).bottom;
  // Empty lines never wrap, so the visual line numbered firstWritten is also the first written
  // help line. The last empty line must begin under the panel and the written one at or below its
  // bottom edge.
  EXPECT_LT(lineTop(firstWritten - 1), panelBottom);  // the last empty line is still under it
  EXPECT_GE(lineTop(firstWritten), panelBottom);
  const std::wstring written = platform::toWide(lines[firstWritten]);
  const LRESULT at = SendMessageW(help.memo(), EM_LINEINDEX, firstWritten, 0);
  // The text must start at that line's index, which confirms that the line numbers here count the
  // help lines.
  EXPECT_EQ(winui::windowText(help.memo()).substr(static_cast<std::size_t>(at), written.size()), written);
}

TEST(HelpWindow, ThePanelLiesInsideTheTextsEdgeClearOfItsScrollBarWithTheLabelsAsDesigned) {
  TForm2 help(kTitle);
  // e is the 3-D edge width and v the scroll bar width, both at the window's density. For example,
  // with e = 2 and v = 17 the panel's left is 1 and its width is 392 - 17 - 4 + 1 = 372.
  const int e = GetSystemMetricsForDpi(SM_CXEDGE, help.dpi());
  const int v = GetSystemMetricsForDpi(SM_CXVSCROLL, help.dpi());
  const RECT panel = placeInParent(help.infoPanel());
  EXPECT_EQ(panel.left, e - 1);
  EXPECT_EQ(panel.top, 1);
  EXPECT_EQ(panel.right - panel.left, 392 - v - 2 * e + 1);
  EXPECT_EQ(panel.bottom - panel.top, 74);
  // Together with the left and width checked above, the panel's right edge comes to exactly 392 -
  // v - e. With e = 2 and v = 17 that is 373, the bound itself.
  EXPECT_LE(panel.right, 392 - e - v);  // the scroll bar stays in sight
  // In the picture inside the panel's one-line frame.
  const struct {
    HWND label;
    RECT place;
  } labels[] = {
      {help.titleLabel(), {1, 9, 372, 33}},
      {help.townDateLabel(), {9, 41, 363, 55}},
      {help.siteLabel(), {97, 33, 273, 49}},
      {help.postLabel(), {97, 53, 273, 69}},
  };
  // The label places are in the panel's client coordinates, and all four edges must match exactly.
  for (const auto& l : labels) {
    const RECT r = placeInParent(l.label);
    EXPECT_EQ(r.left, l.place.left);
    EXPECT_EQ(r.top, l.place.top);
    EXPECT_EQ(r.right, l.place.right);
    EXPECT_EQ(r.bottom, l.place.bottom);
  }
  EXPECT_EQ(winui::windowText(help.titleLabel()), L"Parloven  ver 1.4");
  const std::wstring townDate = winui::windowText(help.townDateLabel());
  EXPECT_EQ(townDate.rfind(L"Земля ", 0), 0u);
  EXPECT_EQ(townDate.substr(townDate.size() - 13), L" декабрь 2026");
  EXPECT_EQ(winui::windowText(help.siteLabel()), L"www.Parloven.Example.org");
  EXPECT_EQ(winui::windowText(help.postLabel()), L"Parloven");
  LOGFONTW font{};
  GetObjectW(help.titleFont(), sizeof font, &font);
  // A negative lfHeight is a character height in pixels: 19 for the bold title and 12 for the
  // underlined links.
  EXPECT_EQ(font.lfHeight, -19);
  EXPECT_EQ(font.lfWeight, FW_BOLD);
  GetObjectW(help.linkFont(), sizeof font, &font);
  EXPECT_EQ(font.lfHeight, -12);
  EXPECT_TRUE(font.lfUnderline);
}

TEST(HelpWindow, ThePanelDrawsItsFrameAndGradientRowByRow) {
  TForm2 help(kTitle);
  const RECT panel = clientRect(help.infoPanel());
  BITMAPINFO info{};
  // The negative height makes the 32-bit bitmap top-down, so y = 0 is the panel's top row, as in
  // the window.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), panel.right, -panel.bottom, 1, 32, BI_RGB};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, picture);
  // WM_PRINTCLIENT makes the panel paint into the memory DC without being on screen. GdiFlush then
  // makes sure any batched drawing has reached the bits before GetPixel reads them.
  SendMessageW(help.infoPanel(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  GdiFlush();
  const auto pixel = [&](int x, int y) {
    const COLORREF c = GetPixel(dc, x, y);
    return std::tuple{GetRValue(c), GetGValue(c), GetBValue(c)};
  };
  EXPECT_EQ(pixel(0, 0), std::tuple(0, 0, 0));  // the black frame
  EXPECT_EQ(pixel(panel.right - 1, panel.bottom - 1), std::tuple(0, 0, 0));
  // Between the first gradient row and the last but one, red falls from 127 to 2 and green rises
  // from 1 to 126, while blue stays at 128.
  EXPECT_EQ(pixel(2, 1), std::tuple(127, 1, 128));       // the first row of the gradient
  EXPECT_EQ(pixel(2, 1 + 71), std::tuple(2, 126, 128));  // its last but one
  SelectObject(dc, old);
  DeleteObject(picture);
  DeleteDC(dc);
}

TEST(HelpWindow, ClickingOrPressingTheLinksHandsTheExactAddressesOn) {
  // RecordedSeams collects the addresses handed on, in order, so the test can compare them without
  // opening anything.
  RecordedSeams seams;
  TForm2 help(kTitle);
  help.showHelp();
  postClick(help.siteLabel());
  postClick(help.postLabel());
  postClick(help.titleLabel());  // not a link
  pump();
  SetFocus(help.siteLabel());
  postKey(help.siteLabel(), VK_RETURN);
  SetFocus(help.postLabel());
  postKey(help.postLabel(), VK_SPACE);
  pump();
  // There are four entries for five actions. The click on the title adds nothing, and Enter and
  // Space each act like a click, so the site and mail addresses come twice, in click order then
  // key order.
  const std::vector<std::wstring> expected{
      L"http://www.parloven.example.org", L"mailto:author@parloven.example.org?subject=Parloven%20%20ver%201.4",
      L"http://www.parloven.example.org", L"mailto:author@parloven.example.org?subject=Parloven%20%20ver%201.4"};
  EXPECT_EQ(seams.addresses, expected);
}

TEST(HelpWindow, TabGoesFromTheTextToTheLinksAndEscHidesFromAnywhereKeepingScrollAndPlace) {
  TForm2 help(kTitle);
  help.showHelp();
  pump();
  // On showing, the memo holds the focus, and Tab then visits the site link and the mail link in
  // that order.
  EXPECT_EQ(GetFocus(), help.memo());
  postKey(help.memo(), VK_TAB);
  pump();
  EXPECT_EQ(GetFocus(), help.siteLabel());
  postKey(help.siteLabel(), VK_TAB);
  pump();
  EXPECT_EQ(GetFocus(), help.postLabel());

  // A large font makes sure the text needs scrolling, whatever font the system has.
  HFONT large = CreateFontW(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
  SendMessageW(help.memo(), WM_SETFONT, reinterpret_cast<WPARAM>(large), TRUE);
  SendMessageW(help.memo(), EM_LINESCROLL, 0, 5);
  const LRESULT scrolled = SendMessageW(help.memo(), EM_GETFIRSTVISIBLELINE, 0, 0);
  ASSERT_GT(scrolled, 0);
  // The window is moved to (40, 50) so that each hide and show can be checked to keep the place as
  // well as the scroll.
  SetWindowPos(help.handle(), nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // Esc is posted to the memo, a link and the window itself in turn. Each time it must hide the
  // window, and showHelp must bring it back at the same first visible line and the same top-left
  // corner.
  for (HWND target : {help.memo(), help.siteLabel(), help.handle()}) {
    ASSERT_TRUE(IsWindowVisible(help.handle()));
    postKey(target, VK_ESCAPE);
    pump();
    EXPECT_FALSE(IsWindowVisible(help.handle()));
    help.showHelp();
    pump();
    EXPECT_TRUE(IsWindowVisible(help.handle()));
    EXPECT_EQ(SendMessageW(help.memo(), EM_GETFIRSTVISIBLELINE, 0, 0), scrolled);
    RECT r;
    GetWindowRect(help.handle(), &r);
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.top, 50);
  }
  // The memo gets the help window's own font back before the large one is deleted, so the memo
  // never holds a deleted font.
  SendMessageW(help.memo(), WM_SETFONT, reinterpret_cast<WPARAM>(help.textFont()), FALSE);
  DeleteObject(large);
  // The close box only hides it.
  SendMessageW(help.handle(), WM_CLOSE, 0, 0);
  // After WM_CLOSE the handle must still be a window, only hidden, so showHelp can bring it back.
  EXPECT_TRUE(IsWindow(help.handle()));
  EXPECT_FALSE(IsWindowVisible(help.handle()));
}

TEST(HelpWindow, FirstShownCentredOnTheWorkAreaAndBroughtBackWhenMinimized) {
  TForm2 help(kTitle);
  help.showHelp();
  pump();
  EXPECT_EQ(SendMessageW(help.memo(), EM_GETFIRSTVISIBLELINE, 0, 0), 0);  // the text from its top
  RECT r;
  GetWindowRect(help.handle(), &r);
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // The test compares the sums of opposite edges, so no halving is needed. A tolerance of 2 leaves
  // the two centres at most one pixel apart.
  EXPECT_LE(std::abs((r.left + r.right) - (work.left + work.right)), 2);
  EXPECT_LE(std::abs((r.top + r.bottom) - (work.top + work.bottom)), 2);
  // Even a minimized window must come back restored and visible when showHelp is called.
  ShowWindow(help.handle(), SW_MINIMIZE);
  help.showHelp();
  EXPECT_FALSE(IsIconic(help.handle()));
  EXPECT_TRUE(IsWindowVisible(help.handle()));
}

}  // namespace
