// The main window's design: every control's place, anchors and caption, the
// keyboard order, the labels and names, and the layout rule that places the
// controls for any size of the window.

#include "window/MainDesign.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace window {
namespace {

using enum ControlId;

// Shorthands for the anchor masks the table uses. LB keeps a control's distance to the parent's
// bottom, so the control moves down as the parent grows taller.
constexpr unsigned LT = AnchorLeft | AnchorTop;
constexpr unsigned LB = AnchorLeft | AnchorBottom;
constexpr unsigned LTR = AnchorLeft | AnchorTop | AnchorRight;

// One expected control. The parent is given by name so that it can be compared with the name that
// controlDesign gives for the control's parent id.
struct Designed {
  ControlId id;
  const char* name;
  const char* parent;  // "Form1": the window itself
  Rect place;          // a label's size 0 x 0: sized to its text
  unsigned anchors;
  const char* caption;
};

// Expected controls in the exact order mainControls lists them, because the test compares them
// index by index. Each memo shares its top-left with the one-line field listed after it, and the 0
// x 0 labels take their size from their text.
const Designed kDesigned[] = {
    {GBox_Path, "GBox_Path", "Form1", {8, 8, 232, 356}, LT | AnchorBottom, "  Папка с файлами  "},
    {Lab_Drive, "Lab_Drive", "GBox_Path", {16, 16, 0, 0}, LT, "Диск:"},
    {DCBox, "DCBox", "GBox_Path", {16, 32, 200, 19}, LT, ""},
    {Lab_Dir, "Lab_Dir", "GBox_Path", {16, 56, 0, 0}, LT, "Папка:"},
    {DLBox, "DLBox", "GBox_Path", {16, 74, 200, 80}, LT, ""},
    {Lab_File, "Lab_File", "GBox_Path", {16, 160, 0, 0}, LT, "Файлы:"},
    {Lab_Count, "Lab_Count", "GBox_Path", {94, 160, 120, 13}, LT, ""},
    {FLBox, "FLBox", "GBox_Path", {16, 176, 200, 124}, LT, ""},
    {Lab_Mask, "Lab_Mask", "GBox_Path", {16, 308, 0, 0}, LB, "Тип файлов:"},
    {Edit_Mask, "Edit_Mask", "GBox_Path", {16, 326, 200, 20}, LB, ""},
    {GBox_Text, "GBox_Text", "Form1", {248, 8, 336, 317}, LTR | AnchorBottom, "  Текст  "},
    {Lab_Find, "Lab_Find", "GBox_Text", {16, 16, 0, 0}, LT, "Найти:"},
    {Memo_Find, "Memo_Find", "GBox_Text", {16, 32, 304, 88}, LTR, ""},
    {Edit_Find, "Edit_Find", "GBox_Text", {16, 32, 304, 24}, LTR, ""},
    {Lab_Replace, "Lab_Replace", "GBox_Text", {16, 128, 0, 0}, LT, "Заменить:"},
    {Memo_Replace, "Memo_Replace", "GBox_Text", {16, 144, 304, 88}, LTR, ""},
    {Edit_Replace, "Edit_Replace", "GBox_Text", {16, 144, 304, 24}, LTR, ""},
    {CBox_Case, "CBox_Case", "GBox_Text", {16, 288, 136, 16}, LB, "Учитывать регистр"},
    {CBox_Multiline, "CBox_Multiline", "GBox_Text", {160, 288, 136, 16}, LB, "Многострочный поиск"},
    {But_All, "But_All", "Form1", {248, 332, 88, 32}, LB, "Все файлы"},
    {But_One, "But_One", "Form1", {336, 332, 88, 32}, LB, "Выбранный"},
    {But_Help, "But_Help", "Form1", {424, 332, 80, 32}, LB, "Помощь"},
    {But_Cancel, "But_Cancel", "Form1", {504, 332, 80, 32}, LB, "Закрыть"},
};

TEST(MainDesign, EveryControlHasItsNameParentPlaceAnchorsAndCaptionInTheOrderItIsMade) {
  // The ASSERT stops the test before the loop could index past the end of the shorter list.
  ASSERT_EQ(std::size(kDesigned), mainControls().size());
  for (std::size_t i = 0; i < std::size(kDesigned); ++i) {
    const Designed& d = kDesigned[i];
    const ControlDesign& c = mainControls()[i];
    SCOPED_TRACE(d.name);
    EXPECT_EQ(c.id, d.id);
    // The address comparison requires controlDesign(id) to return the very element at the id's
    // index in mainControls, not an equal copy elsewhere.
    EXPECT_EQ(&controlDesign(d.id), &c);
    EXPECT_STREQ(c.name, d.name);
    // A null parent stands for the window itself, which the table calls "Form1".
    EXPECT_STREQ(c.parent ? controlDesign(*c.parent).name : "Form1", d.parent);
    EXPECT_EQ(c.place, d.place);
    EXPECT_EQ(c.anchors, d.anchors);
    EXPECT_STREQ(c.caption, d.caption);
  }
  // Each memo is made before the one-line field that covers it.
  EXPECT_LT(static_cast<int>(Memo_Find), static_cast<int>(Edit_Find));
  // Creation follows the enum's order, so each one-line field is made after the memo it covers.
  EXPECT_LT(static_cast<int>(Memo_Replace), static_cast<int>(Edit_Replace));
}

TEST(MainDesign, TheWindowsSizesFrameAndLimits) {
  // The frame links the sizes. The minimum outer size less the frame gives the minimum client: 600
  // - 8 = 592 and 280 - 27 = 253. The designed client plus the frame gives 600 x 400, the default
  // outer size in the presenter's tests.
  EXPECT_EQ(kDesignedClient, (Size{592, 373}));
  EXPECT_EQ(kFrame, (Size{8, 27}));
  EXPECT_EQ(kMinOuter, (Size{600, 280}));
  EXPECT_EQ(kMinClient, (Size{592, 253}));
  EXPECT_EQ(kMaskMaxTyped, 8);
}

TEST(MainDesign, TabOrderFirstFocusAndTheCloseButton) {
  // The keyboard order starts at the folder list, not at the drive selector above it. Both
  // one-line fields come before both memos, and kFirstFocus must match the first entry.
  const ControlId order[] = {DLBox,        FLBox,     Edit_Mask,    DCBox,     Edit_Find,
                             Edit_Replace, Memo_Find, Memo_Replace, CBox_Case, CBox_Multiline,
                             But_All,      But_One,   But_Help,     But_Cancel};
  ASSERT_EQ(mainTabOrder().size(), std::size(order));
  for (std::size_t i = 0; i < std::size(order); ++i)
    EXPECT_EQ(mainTabOrder()[i], order[i]) << controlDesign(order[i]).name;
  EXPECT_EQ(kFirstFocus, DLBox);
  EXPECT_EQ(kCloseButton, But_Cancel);
}

// field(bool) gives the control a label names for the mode. The find and replace labels name the
// memo in multi-line mode and the one-line field otherwise. The other labels name the same control
// in both modes.
TEST(MainDesign, LabelsNameTheirFieldsAndTheTextLabelsFollowTheMode) {
  const struct {
    ControlId label, oneLine, multiLine;
  } cases[] = {
      {Lab_Drive, DCBox, DCBox},        {Lab_Dir, DLBox, DLBox},
      {Lab_File, FLBox, FLBox},         {Lab_Mask, Edit_Mask, Edit_Mask},
      {Lab_Find, Edit_Find, Memo_Find}, {Lab_Replace, Edit_Replace, Memo_Replace},
  };
  ASSERT_EQ(mainLabels().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(controlDesign(cases[i].label).name);
    EXPECT_EQ(mainLabels()[i].label, cases[i].label);
    EXPECT_EQ(mainLabels()[i].field(false), cases[i].oneLine);
    EXPECT_EQ(mainLabels()[i].field(true), cases[i].multiLine);
  }
}

TEST(MainDesign, ScreenReadersHearTheCaptionOrTheLabelInFrontOfAControl) {
  // The expected names are a group box's caption without its padding blanks, or, for a field, the
  // caption of the label in front of it with the colon kept. Any control not in the map, such as
  // the labels, must get an empty name.
  const std::map<ControlId, std::string> names = {
      {GBox_Path, "Папка с файлами"},
      {DCBox, "Диск:"},
      {DLBox, "Папка:"},
      {FLBox, "Файлы:"},
      {Edit_Mask, "Тип файлов:"},
      {GBox_Text, "Текст"},
      {Edit_Find, "Найти:"},
      {Memo_Find, "Найти:"},
      {Edit_Replace, "Заменить:"},
      {Memo_Replace, "Заменить:"},
      {CBox_Case, "Учитывать регистр"},
      {CBox_Multiline, "Многострочный поиск"},
      {But_All, "Все файлы"},
      {But_One, "Выбранный"},
      {But_Help, "Помощь"},
      {But_Cancel, "Закрыть"},
  };
  for (const ControlDesign& c : mainControls()) {
    const auto it = names.find(c.id);
    EXPECT_EQ(accessibleName(c.id), it == names.end() ? std::string() : it->second) << c.name;
  }
}

// The expected layout results for one client size. Each field is the value of a single coordinate
// or size that the test checks.
struct LayoutValues {
  Size client;
  int labFileTop, flBoxTop, flBoxHeight, dlBoxHeight;
  int labReplaceTop, replaceTop, memoHeight;
  int fieldWidth, labMaskTop, buttonTop, textBoxWidth;
};

// Labels as a face's font sets them: the caption's length decides the width.
Size labelSize(ControlId id) {
  // A fixed measure that does not depend on any installed font: 3 pixels per byte of the caption,
  // and 13 pixels high.
  return Size{static_cast<int>(std::string(controlDesign(id).caption).size()) * 3, 13};
}

TEST(MainDesign, LayoutRuleAtTheDesignedSizeAndAfterResizing) {
  // Against the designed size, 100 pixels more height adds 50 to both list boxes and to the memos,
  // and moves down by 50 what lies below the folder list. It also moves the mask field and the
  // buttons down by the full 100. The 200 pixels of extra width go to the text group and its
  // fields. At the designed size, the file label's 178 differs from the table's 160, so the rule
  // does not simply re-apply the table's places.
  const LayoutValues cases[] = {
      // Designed client 592 x 373.
      {{592, 373}, 178, 194, 106, 96, 150, 166, 110, 304, 308, 332, 336},
      // 200 wider, 100 higher: the path group 456 high, the text group 536 x 417.
      {{792, 473}, 228, 244, 156, 146, 200, 216, 160, 504, 408, 432, 536},
      // Odd heights round toward zero: path group 356 + 1 = 357, text group 318.
      {{592, 374}, 178, 194, 107, 96, 151, 167, 111, 304, 309, 333, 336},
      // The smallest client: every height still positive.
      {{592, 253}, 118, 134, 46, 36, 90, 106, 50, 304, 188, 212, 336},
  };
  for (const LayoutValues& v : cases) {
    SCOPED_TRACE(std::to_string(v.client.width) + "x" + std::to_string(v.client.height));
    const MainLayout place = mainLayout(v.client, labelSize);
    // The layout is indexed by the control's enum value, the same order as mainControls.
    const auto at = [&](ControlId id) { return place[static_cast<std::size_t>(id)]; };
    EXPECT_EQ(at(Lab_File).y, v.labFileTop);
    EXPECT_EQ(at(Lab_Count).y, v.labFileTop);
    EXPECT_EQ(at(FLBox).y, v.flBoxTop);
    EXPECT_EQ(at(FLBox).height, v.flBoxHeight);
    EXPECT_EQ(at(DLBox).height, v.dlBoxHeight);
    EXPECT_EQ(at(Lab_Replace).y, v.labReplaceTop);
    EXPECT_EQ(at(Edit_Replace).y, v.replaceTop);
    EXPECT_EQ(at(Memo_Replace).y, v.replaceTop);
    EXPECT_EQ(at(Memo_Find).height, v.memoHeight);
    EXPECT_EQ(at(Memo_Replace).height, v.memoHeight);
    EXPECT_EQ(at(Edit_Find).width, v.fieldWidth);
    EXPECT_EQ(at(Memo_Replace).width, v.fieldWidth);
    EXPECT_EQ(at(Lab_Mask).y, v.labMaskTop);
    // The mask field sits 18 pixels below its label at every size.
    EXPECT_EQ(at(Edit_Mask).y, v.labMaskTop + 18);
    EXPECT_EQ(at(But_Cancel).y, v.buttonTop);
    // The button keeps the table's x because it has no right anchor; only its y follows the
    // height.
    EXPECT_EQ(at(But_Cancel).x, 504);  // left-anchored: never moves sideways
    EXPECT_EQ(at(GBox_Text).width, v.textBoxWidth);
    EXPECT_EQ(at(GBox_Path).width, 232);
    // The multi-line check box keeps 44 pixels above the buttons' top, so both move together with
    // the bottom edge.
    EXPECT_EQ(at(CBox_Multiline).y, v.buttonTop - 44);
    // The labels keep the size their text gives them.
    EXPECT_EQ(at(Lab_Mask).size(), labelSize(Lab_Mask));
    // The find label has no bottom anchor and no height rule, so it keeps its designed top-left at
    // every size.
    EXPECT_EQ(at(Lab_Find).topLeft(), (Point{16, 16}));
  }
}

// A single horizontal or vertical anchor keeps the distance to that side and the size. With the
// right anchor, x goes from 10 to 10 + 50 = 60. Opposite anchors keep both distances and stretch,
// so the width goes from 30 to 30 + 50 = 80 and the height from 40 to 40 + 60 = 100.
TEST(MainDesign, AnchorsKeepTheDistancesToTheSidesTheyAnchor) {
  const Rect designed{10, 20, 30, 40};  // in a parent of 100 x 200
  const Size parentDesigned{100, 200};
  const Size parent{150, 260};  // 50 wider, 60 higher
  const struct {
    const char* anchors;
    unsigned value;
    Rect placed;
  } cases[] = {
      {"left top", AnchorLeft | AnchorTop, {10, 20, 30, 40}},
      {"right: moves", AnchorRight | AnchorTop, {60, 20, 30, 40}},
      {"left right: stretches", AnchorLeft | AnchorRight, {10, 20, 80, 40}},
      {"bottom: moves", AnchorLeft | AnchorBottom, {10, 80, 30, 40}},
      {"top bottom: stretches", AnchorTop | AnchorBottom, {10, 20, 30, 100}},
      {"all four", AnchorLeft | AnchorTop | AnchorRight | AnchorBottom, {10, 20, 80, 100}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(anchoredPlace(designed, parentDesigned, parent, c.value), c.placed) << c.anchors;
}

}  // namespace
}  // namespace window
