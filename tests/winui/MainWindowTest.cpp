// The main window made of Windows' controls: the designed places at 96 dots
// per inch and after resizing, scaling with the monitor's density, fonts and
// colours, the labels in front of their fields, the keyboard order and Esc.

#include "WinuiTestSupport.h"

#include "platform/WideText.h"
#include "winui/WinText.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <filesystem>
#include <vector>

namespace {

using window::ControlId;
using window::ControlKind;
using namespace winuitest;

class MainWindow : public ::testing::Test, public WindowFixture {
protected:
  // Left and top of a client rectangle are always 0, so right and bottom give its size.
  SIZE clientOf(HWND h) {
    RECT r;
    GetClientRect(h, &r);
    return SIZE{r.right, r.bottom};
  }
  // The frame's extra size is the outer size minus the client size, and it stays the same. Adding
  // it to the wanted client size gives the outer size to set, while SWP_NOMOVE keeps the window's
  // place.
  void resizeClient(int width, int height) {
    RECT outer, client;
    GetWindowRect(w().handle(), &outer);
    GetClientRect(w().handle(), &client);
    SetWindowPos(w().handle(), nullptr, 0, 0, outer.right - outer.left + width - client.right,
                 outer.bottom - outer.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER);
  }

public:
  // What a control shows of text in its font: its width in pixels.
  static int textWidth(HWND control, const std::wstring& text) {
    // The control's font, from WM_GETFONT, is selected into the control's DC for the measurement.
    // The old font is then put back and the DC released, so nothing leaks.
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return extent.cx;
  }
};

// One row of the design: the control's place in its parent's client area, in pixels at 96 dots per
// inch.
struct Designed {
  ControlId id;
  ControlId parent;         // GBox_Path..., or But_All for the window itself
  int x, y, width, height;  // -1: not fixed by the design alone
};

// Minus one is used as the parent of the top-level controls in kDesigned. The place test compares
// it with the main window's handle instead of looking it up as a control.
constexpr ControlId kWindow = ControlId{-1};

// At the designed client size, 592 x 373, after the layout rule.
const Designed kDesigned[] = {
    {ControlId::GBox_Path, kWindow, 8, 8, 232, 356},
    {ControlId::Lab_Drive, ControlId::GBox_Path, 16, 16, -1, -1},
    {ControlId::DCBox, ControlId::GBox_Path, 16, 32, 200, 19},
    {ControlId::Lab_Dir, ControlId::GBox_Path, 16, 56, -1, -1},
    {ControlId::DLBox, ControlId::GBox_Path, 16, 74, 200, 96},
    {ControlId::Lab_File, ControlId::GBox_Path, 16, 178, -1, -1},
    {ControlId::Lab_Count, ControlId::GBox_Path, 94, 178, 120, 13},
    {ControlId::FLBox, ControlId::GBox_Path, 16, 194, 200, 106},
    {ControlId::Lab_Mask, ControlId::GBox_Path, 16, 308, -1, -1},
    {ControlId::Edit_Mask, ControlId::GBox_Path, 16, 326, 200, 20},
    {ControlId::GBox_Text, kWindow, 248, 8, 336, 317},
    {ControlId::Lab_Find, ControlId::GBox_Text, 16, 16, -1, -1},
    {ControlId::Memo_Find, ControlId::GBox_Text, 16, 32, 304, 110},
    {ControlId::Edit_Find, ControlId::GBox_Text, 16, 32, 304, 24},
    {ControlId::Lab_Replace, ControlId::GBox_Text, 16, 150, -1, -1},
    {ControlId::Memo_Replace, ControlId::GBox_Text, 16, 166, 304, 110},
    {ControlId::Edit_Replace, ControlId::GBox_Text, 16, 166, 304, 24},
    {ControlId::CBox_Case, ControlId::GBox_Text, 16, 288, 136, 16},
    {ControlId::CBox_Multiline, ControlId::GBox_Text, 160, 288, 136, 16},
    {ControlId::But_All, kWindow, 248, 332, 88, 32},
    {ControlId::But_One, kWindow, 336, 332, 88, 32},
    {ControlId::But_Help, kWindow, 424, 332, 80, 32},
    {ControlId::But_Cancel, kWindow, 504, 332, 80, 32},
};

// The design's place at dpi, as the face scales it: each edge scaled.
RECT scaledPlace(const Designed& d, UINT dpi) {
  // MulDiv rounds to the nearest integer. Each edge is scaled, not the width, so a width can
  // differ from the scaled design width by one. For example, at 120 dpi x = 16 and width = 200
  // give a left of 20 and a right of MulDiv(216, 120, 96) = 270.
  const auto s = [dpi](int v) { return MulDiv(v, static_cast<int>(dpi), 96); };
  return RECT{s(d.x), s(d.y), s(d.x + d.width), s(d.y + d.height)};
}

TEST_F(MainWindow, EveryControlStandsAtItsDesignedPlaceWithItsCaptionAt96Dpi) {
  ASSERT_EQ(w().dpi(), 96u);
  EXPECT_EQ(winui::windowText(w().handle()), L"Parloven  ver 1.4");
  const SIZE client = clientOf(w().handle());
  EXPECT_EQ(client.cx, 592);
  EXPECT_EQ(client.cy, 373);
  // For each designed control, the test checks its parent, its left and top, and its width and
  // height where the design fixes them.
  for (const Designed& d : kDesigned) {
    const window::ControlDesign& design = window::controlDesign(d.id);
    SCOPED_TRACE(design.name);
    HWND control = c(d.id);
    EXPECT_EQ(GetParent(control), d.parent == kWindow ? w().handle() : c(d.parent));
    const RECT r = placeInParent(control);
    EXPECT_EQ(r.left, d.x);
    EXPECT_EQ(r.top, d.y);
    if (d.width >= 0) {
      EXPECT_EQ(r.right - r.left, d.width);
      // The drive selector's height is its selection field's, which Wine
      // keeps at its font's height (21 pixels) whatever it is told.
      if (d.id != ControlId::DCBox) EXPECT_EQ(r.bottom - r.top, d.height);
    }
    // The caption is checked only for kinds whose text is fixed. The lists, the fields, the drive
    // selector and the count label show contents that depend on the folder or on what the user
    // enters.
    if (design.kind != ControlKind::DriveSelector && design.kind != ControlKind::CountLabel &&
        design.kind != ControlKind::FolderList && design.kind != ControlKind::FileList &&
        design.kind != ControlKind::MemoField && design.kind != ControlKind::LineField &&
        design.kind != ControlKind::MaskField)
      EXPECT_EQ(winui::windowText(control), designedCaption(d.id));
  }
}

TEST_F(MainWindow, ResizingFollowsTheAnchorsAndTheLayoutRuleAndKeepsTheLeastSize) {
  const struct {
    SIZE client;
    // Going from 592 x 373 to 792 x 473 adds 200 pixels of width and 100 of height. The file
    // label, the file list, the folder list, the replace memo's top and its height each take 50 of
    // the height, while the fields and the text group take all 200 of the width. The buttons move
    // down by 100.
    int labFileTop, flBoxHeight, dlBoxHeight, replaceTop, memoHeight, fieldWidth, buttonTop, textBoxWidth;
  } cases[] = {
      {{792, 473}, 228, 156, 146, 216, 160, 504, 432, 536},
      {{592, 374}, 178, 107, 96, 167, 111, 304, 333, 336},
      {{592, 373}, 178, 106, 96, 166, 110, 304, 332, 336},
  };
  // Multi-line mode is switched on so that the memos are the visible fields and their places are
  // the ones that count.
  w().presenter().setMultilineChecked(true);
  for (const auto& v : cases) {
    SCOPED_TRACE(std::to_string(v.client.cx) + "x" + std::to_string(v.client.cy));
    resizeClient(v.client.cx, v.client.cy);
    ASSERT_EQ(clientOf(w().handle()).cx, v.client.cx);
    // The asserts stop a case early if the window could not take the size, since the places would
    // then belong to another size.
    ASSERT_EQ(clientOf(w().handle()).cy, v.client.cy);
    EXPECT_EQ(placeInParent(c(ControlId::Lab_File)).top, v.labFileTop);
    EXPECT_EQ(placeInParent(c(ControlId::Lab_Count)).top, v.labFileTop);
    const RECT files = placeInParent(c(ControlId::FLBox));
    EXPECT_EQ(files.top, v.labFileTop + 16);
    EXPECT_EQ(files.bottom - files.top, v.flBoxHeight);
    const RECT folders = placeInParent(c(ControlId::DLBox));
    EXPECT_EQ(folders.bottom - folders.top, v.dlBoxHeight);
    const RECT memo = placeInParent(c(ControlId::Memo_Replace));
    EXPECT_EQ(memo.top, v.replaceTop);
    EXPECT_EQ(memo.bottom - memo.top, v.memoHeight);
    EXPECT_EQ(memo.right - memo.left, v.fieldWidth);
    const RECT close = placeInParent(c(ControlId::But_Cancel));
    EXPECT_EQ(close.top, v.buttonTop);
    EXPECT_EQ(close.left, 504);  // anchored left: never moves sideways
    const RECT text = placeInParent(c(ControlId::GBox_Text));
    EXPECT_EQ(text.right - text.left, v.textBoxWidth);
    // The path group never changes width, so all of the extra width goes to the text side.
    EXPECT_EQ(placeInParent(c(ControlId::GBox_Path)).right - placeInParent(c(ControlId::GBox_Path)).left, 232);
  }
  // Never smaller than the least size, by the user or by the program.
  resizeClient(100, 100);
  // A client size of 100 x 100 is refused: the window keeps a client area of at least 592 x 253.
  EXPECT_EQ(clientOf(w().handle()).cx, 592);
  EXPECT_EQ(clientOf(w().handle()).cy, 253);
  w().presenter().setBounds({10, 20, 30, 40});
  // Bounds set by the program are held to the least size as well. Left and top stay at 10 and 20,
  // while the other two values grow to 610 and 300.
  EXPECT_EQ(w().presenter().bounds(), (settings::Rect{10, 20, 610, 300}));
  // Even at the least size, the find memo keeps a height above zero.
  EXPECT_GT(placeInParent(c(ControlId::Memo_Find)).bottom - placeInParent(c(ControlId::Memo_Find)).top, 0);
}

// Moves of any control, counted while alive.
class MoveCounter {
public:
  // Each control is subclassed with id 1 and this object as its reference data, so the static
  // callback can reach the counter. The counter must be destroyed while the controls still exist.
  explicit MoveCounter(const std::vector<HWND>& controls) : controls_(controls) {
    for (HWND control : controls_) SetWindowSubclass(control, counting, 1, reinterpret_cast<DWORD_PTR>(this));
  }
  ~MoveCounter() {
    for (HWND control : controls_) RemoveWindowSubclass(control, counting, 1);
  }
  int moves = 0;

private:
  static LRESULT CALLBACK counting(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR self) {
    // WM_WINDOWPOSCHANGING is sent by every SetWindowPos or MoveWindow call on the control, even
    // one that changes nothing. That is why it counts layout passes and not just actual moves.
    if (message == WM_WINDOWPOSCHANGING) ++reinterpret_cast<MoveCounter*>(self)->moves;
    return DefSubclassProc(window, message, wParam, lParam);
  }
  std::vector<HWND> controls_;
};

TEST_F(MainWindow, TheControlsArePlacedAgainOnlyWhenTheClientSizeChanges) {
  std::vector<HWND> controls;
  for (const window::ControlDesign& d : window::mainControls()) controls.push_back(c(d.id));
  MoveCounter counter(controls);
  // The size a window is told again when it is first shown.
  const SIZE client = clientOf(w().handle());
  // WM_SIZE is sent with the size the client already has. The layout must see that nothing changed
  // and move no control.
  SendMessageW(w().handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
  EXPECT_EQ(counter.moves, 0);
  resizeClient(client.cx + 40, client.cy + 30);
  // A real change must place every control at least once.
  EXPECT_GE(counter.moves, static_cast<int>(controls.size()));
  // The close button follows the bottom edge, so 30 extra pixels of height move it from 332 to
  // 362.
  EXPECT_EQ(placeInParent(c(ControlId::But_Cancel)).top, 332 + 30);
}

// The captions in the controls' own fonts: each fits its control.
void expectCaptionsFit(MainWindow& test, TForm1& w) {
  using enum ControlId;
  // Each label's caption, measured in its own font, must be no wider than the label.
  for (const window::LabelDesign& l : window::mainLabels()) {
    HWND label = w.control(l.label);
    const RECT r = placeInParent(label);
    EXPECT_LE(test.textWidth(label, winui::windowText(label)), r.right - r.left)
        << window::controlDesign(l.label).name;
  }
  // The count of a folder of thousands of files (Wine's stand-in face,
  // Tahoma, is a little wider than the design's, see README).
  const RECT count = placeInParent(w.control(Lab_Count));
  // The count label must hold a four-digit count, as for a folder of thousands of files.
  EXPECT_LE(test.textWidth(w.control(Lab_Count), L"Всего 9999 файла(ов)"), count.right - count.left);
  for (ControlId button : {But_All, But_One, But_Help, But_Cancel}) {
    const RECT r = placeInParent(w.control(button));
    // A button's caption needs 8 extra design pixels, scaled to the window's density, for the
    // button's own edges.
    EXPECT_LE(test.textWidth(w.control(button), designedCaption(button)) + MulDiv(8, w.dpi(), 96),
              r.right - r.left)
        << window::controlDesign(button).name;
  }
  for (ControlId box : {CBox_Case, CBox_Multiline}) {
    const RECT r = placeInParent(w.control(box));
    // A check box needs room for the check mark, taken from the system metric at the window's
    // density, plus a 3-pixel scaled gap before the caption.
    const int mark = GetSystemMetricsForDpi(SM_CXMENUCHECK, w.dpi()) + MulDiv(3, w.dpi(), 96);
    EXPECT_LE(mark + test.textWidth(w.control(box), designedCaption(box)), r.right - r.left)
        << window::controlDesign(box).name;
  }
  for (ControlId group : {GBox_Path, GBox_Text}) {
    const RECT r = placeInParent(w.control(group));
    // A group box's caption starts inside its frame, so 8 scaled pixels are added to the caption's
    // width.
    EXPECT_LE(MulDiv(8, w.dpi(), 96) + test.textWidth(w.control(group), designedCaption(group)),
              r.right - r.left);
  }
}

TEST_F(MainWindow, FontsAreTheDesignsAndEveryCaptionFits) {
  LOGFONTW font{};
  GetObjectW(w().textFont(), sizeof font, &font);
  EXPECT_EQ(font.lfHeight, -11);  // 8 points at 96 dots per inch: 11 pixels of character height
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  GetObjectW(w().buttonFont(), sizeof font, &font);
  EXPECT_EQ(font.lfWeight, FW_BOLD);
  // Each control must really hold the font the window created, not merely one with the same
  // description.
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(c(ControlId::But_All), WM_GETFONT, 0, 0)), w().buttonFont());
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(c(ControlId::Edit_Find), WM_GETFONT, 0, 0)), w().textFont());
  expectCaptionsFit(*this, w());
}

TEST_F(MainWindow, PlacesSizesAndFontsScaleWithTheMonitorsDensity) {
  for (const UINT dpi : {120u, 144u, 192u, 96u}) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    // Windows' message when the window reaches a monitor of another
    // density, with the outer size it suggests.
    RECT suggested{50, 60, 50, 60};
    // This builds the outer size Windows would suggest: the designed client size at the new
    // density, grown by the frame the window's styles have at that density, placed at (50, 60).
    RECT outer{0, 0, MulDiv(592, dpi, 96), MulDiv(373, dpi, 96)};
    AdjustWindowRectExForDpi(&outer, GetWindowLongW(w().handle(), GWL_STYLE), FALSE,
                             GetWindowLongW(w().handle(), GWL_EXSTYLE), dpi);
    suggested.right += outer.right - outer.left;
    suggested.bottom += outer.bottom - outer.top;
    // The x and y densities are always sent equal, as they are for real monitors, and the window
    // must adopt the new one.
    SendMessageW(w().handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    ASSERT_EQ(w().dpi(), dpi);
    // Where the system's frame keeps another density (Wine scales no
    // frames), the client area is the designed one at the new density all the same.
    resizeClient(MulDiv(592, dpi, 96), MulDiv(373, dpi, 96));
    LOGFONTW font{};
    GetObjectW(w().textFont(), sizeof font, &font);
    // At 120 dpi the font height is MulDiv(11, 120, 96) = 14. At 144 dpi, 16.5 rounds to 17, and
    // at 192 dpi it is 22.
    EXPECT_EQ(font.lfHeight, -MulDiv(11, dpi, 96));
    // The window gets the designed size at the new density where the
    // screen has room for it (Wine's screen without a display: 1024 x 768).
    const bool room = clientOf(w().handle()).cx == MulDiv(592, dpi, 96);
    // Missing room is accepted only when the screen is narrower than the window would be. At 192
    // dpi, for example, MulDiv(600, 192, 96) = 1200.
    if (!room) EXPECT_GT(MulDiv(600, dpi, 96), GetSystemMetrics(SM_CXSCREEN));
    for (const Designed& d : kDesigned) {
      // Controls without a fixed width are skipped, and so is every control when the window could
      // not reach the designed size, since then no place is known in advance.
      if (d.width < 0 || !room) continue;
      // A check box whose caption needs more room takes it on its right.
      if (window::controlDesign(d.id).kind == ControlKind::CheckBox) continue;
      const RECT r = placeInParent(c(d.id));
      const RECT want = scaledPlace(d, dpi);
      SCOPED_TRACE(window::controlDesign(d.id).name);
      // A one-pixel tolerance allows for the layout rounding each place its own way at the new
      // density.
      EXPECT_NEAR(r.left, want.left, 1);
      EXPECT_NEAR(r.top, want.top, 1);
      EXPECT_NEAR(r.right, want.right, 1);
      if (d.id != ControlId::DCBox) EXPECT_NEAR(r.bottom, want.bottom, 1);
    }
    expectCaptionsFit(*this, w());
  }
}

TEST_F(MainWindow, TheDesignsColoursAtTheControls) {
  // In high-contrast mode the system's colours replace the design's, so the expected colours would
  // not apply.
  if (w().highContrast()) GTEST_SKIP() << "the system is in high-contrast mode";
  HDC dc = CreateCompatibleDC(nullptr);
  const struct {
    ControlId id;
    UINT message;
    COLORREF text;
    COLORREF background;
  } cases[] = {
      {ControlId::Edit_Find, WM_CTLCOLOREDIT, RGB(0, 0, 128), RGB(224, 224, 224)},
      {ControlId::Memo_Replace, WM_CTLCOLOREDIT, RGB(0, 0, 128), RGB(224, 224, 224)},
      {ControlId::Edit_Mask, WM_CTLCOLOREDIT, RGB(0, 0, 128), RGB(224, 224, 224)},
      {ControlId::Lab_Find, WM_CTLCOLORSTATIC, RGB(0, 0, 128), GetSysColor(COLOR_BTNFACE)},
      {ControlId::CBox_Case, WM_CTLCOLORSTATIC, RGB(0, 0, 128), GetSysColor(COLOR_BTNFACE)},
      {ControlId::FLBox, WM_CTLCOLORLISTBOX, RGB(0, 0, 128), GetSysColor(COLOR_BTNFACE)},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(window::controlDesign(k.id).name);
    // Asked as the control asks its parent.
    SendMessageW(GetParent(c(k.id)), k.message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(c(k.id)));
    EXPECT_EQ(GetTextColor(dc), k.text);
    EXPECT_EQ(GetBkColor(dc), k.background);
  }
  DeleteDC(dc);
}

TEST_F(MainWindow, EachFieldsLabelStandsRightBeforeItForScreenReaders) {
  // Both modes are checked, because each mode shows another field after the same label.
  for (const bool multiLine : {false, true}) {
    w().presenter().setMultilineChecked(multiLine);
    for (const window::LabelDesign& l : window::mainLabels()) {
      SCOPED_TRACE(window::controlDesign(l.label).name);
      // l.field gives the one-line field or the memo, depending on the mode.
      HWND field = c(l.field(multiLine));
      EXPECT_TRUE(IsWindowVisible(field));
      // The label must come directly before its field in the window order, which is where a screen
      // reader looks for the field's name. Its text must also equal the field's accessible name.
      EXPECT_EQ(GetWindow(field, GW_HWNDPREV), c(l.label));
      EXPECT_EQ(winui::windowText(c(l.label)), platform::toWide(window::accessibleName(l.field(multiLine))));
    }
  }
  // Buttons and check boxes are named by their captions.
  for (ControlId id :
       {ControlId::CBox_Case, ControlId::CBox_Multiline, ControlId::But_All, ControlId::But_Cancel})
    EXPECT_EQ(winui::windowText(c(id)), platform::toWide(window::accessibleName(id)));
}

TEST_F(MainWindow, TabAndShiftTabWalkTheDesignedOrderPastHiddenFieldsAndNeverEnterAText) {
  using enum ControlId;
  // The expected Tab order. Only the two text fields differ between the modes, and the hidden ones
  // must be skipped.
  const ControlId oneLine[] = {DLBox,     FLBox,          Edit_Mask, DCBox,   Edit_Find, Edit_Replace,
                               CBox_Case, CBox_Multiline, But_All,   But_One, But_Help,  But_Cancel};
  const ControlId multiLine[] = {DLBox,     FLBox,          Edit_Mask, DCBox,   Memo_Find, Memo_Replace,
                                 CBox_Case, CBox_Multiline, But_All,   But_One, But_Help,  But_Cancel};
  for (const bool multi : {false, true}) {
    w().presenter().setMultilineChecked(multi);
    const auto& order = multi ? multiLine : oneLine;
    SetFocus(c(order[0]));
    // A loop bound of size(order) makes the last Tab wrap around from the close button back to the
    // folder list.
    for (std::size_t i = 1; i <= std::size(order); ++i) {
      postKey(GetFocus(), VK_TAB);
      pump();
      EXPECT_EQ(GetFocus(), c(order[i % std::size(order)])) << "Tab " << i;
    }
    {
      // Shift is held for the whole backward walk. It starts at order[0], so its first step wraps
      // to the last control in the order.
      const HeldShift shift;
      for (std::size_t i = std::size(order); i > 0; --i) {
        postKey(GetFocus(), VK_TAB);
        pump();
        EXPECT_EQ(GetFocus(), c(order[i - 1])) << "Shift+Tab " << i;
      }
    }
  }
  // Tab must only move the focus: neither find field may have received a tab character.
  EXPECT_EQ(w().presenter().memoFindText(), "");
  EXPECT_EQ(w().presenter().editFindText(), "");
}

TEST(MainWindowKeys, EscClosesAndSavesFromAnyControlButTheMemos) {
  using enum ControlId;
  for (const ControlId at : {Edit_Find, FLBox, Edit_Mask, But_One, DLBox, DCBox, CBox_Case}) {
    SCOPED_TRACE(window::controlDesign(at).name);
    // Each control gets a new window and settings path, because Esc closes the window and leaves
    // nothing to reuse.
    WindowFixture fixture;
    TForm1& w = *fixture.window;
    bool closed = false;
    w.onClosed = [&] { closed = true; };
    SetFocus(w.control(at));
    postKey(w.control(at), VK_ESCAPE);
    pump();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(IsWindowVisible(w.handle()));
    // Closing by Esc must also write the settings file.
    EXPECT_TRUE(std::filesystem::exists(fixture.settingsPath));
  }
}

TEST_F(MainWindow, EscWithShiftOrInAMemoDoesNothing) {
  bool closed = false;
  w().onClosed = [&] { closed = true; };
  {
    // The Shift guard is released at the end of this block, so the Esc in the memo below is
    // pressed without Shift.
    const HeldShift shift;
    postKey(c(ControlId::Edit_Find), VK_ESCAPE);
    pump();
  }
  w().presenter().setMultilineChecked(true);
  w().presenter().setMemoFindText("keep");
  SetFocus(c(ControlId::Memo_Find));
  postKey(c(ControlId::Memo_Find), VK_ESCAPE);
  pump();
  EXPECT_FALSE(closed);
  EXPECT_TRUE(IsWindowVisible(w().handle()));
  // The memo must keep its text, so Esc neither clears it nor closes the window.
  EXPECT_EQ(w().presenter().memoFindText(), "keep");
  // No settings file may exist, since saving happens only when the window closes.
  EXPECT_FALSE(std::filesystem::exists(settingsPath));
}

TEST_F(MainWindow, TheFolderListHasTheFocusFirstAndTheCloseButtonClosesAndSaves) {
  // The folder list must hold the focus as soon as the window is made, with no click needed.
  EXPECT_EQ(GetFocus(), c(ControlId::DLBox));
  bool closed = false;
  w().onClosed = [&] { closed = true; };
  postClick(c(ControlId::But_Cancel));
  pump();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(std::filesystem::exists(settingsPath));
}

}  // namespace
