/*
 * Holds the main window's design tables: controls, tab order and label pairs. It derives
 * screen-reader names and the layout from them. mainLayout places controls in table order, reading
 * each parent's already computed place, and anchoredPlace keeps each control's designed gaps to
 * its anchored sides. It then overrides the list and field heights so the two halves of each group
 * share the space. A static_assert ties the table's order to ControlId, because every lookup
 * indexes the table by the id.
 */
#include "window/MainDesign.h"

namespace window {

namespace {

using enum ControlId;
using K = ControlKind;

// Anchor combinations used in the table: L left, T top, R right, B bottom.
constexpr unsigned LT = AnchorLeft | AnchorTop;
constexpr unsigned LB = AnchorLeft | AnchorBottom;
constexpr unsigned LTR = AnchorLeft | AnchorTop | AnchorRight;
constexpr unsigned LTB = AnchorLeft | AnchorTop | AnchorBottom;
constexpr unsigned LTRB = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom;

// A label's place: only its corner is designed.
constexpr Rect at(int x, int y) { return Rect{x, y, 0, 0}; }

// Listed in ControlId order, each group box before its children. Each memo comes before the
// one-line field at the same place, so the field is made later and lies over it.
constexpr std::array<ControlDesign, kControlCount> kControls{{
    // The folder with the files.
    {GBox_Path, "GBox_Path", K::GroupBox, std::nullopt, {8, 8, 232, 356}, LTB, "  Папка с файлами  "},
    {Lab_Drive, "Lab_Drive", K::Label, GBox_Path, at(16, 16), LT, "Диск:"},
    {DCBox, "DCBox", K::DriveSelector, GBox_Path, {16, 32, 200, 19}, LT, ""},
    {Lab_Dir, "Lab_Dir", K::Label, GBox_Path, at(16, 56), LT, "Папка:"},
    {DLBox, "DLBox", K::FolderList, GBox_Path, {16, 74, 200, 80}, LT, ""},
    {Lab_File, "Lab_File", K::Label, GBox_Path, at(16, 160), LT, "Файлы:"},
    {Lab_Count, "Lab_Count", K::CountLabel, GBox_Path, {94, 160, 120, 13}, LT, ""},
    {FLBox, "FLBox", K::FileList, GBox_Path, {16, 176, 200, 124}, LT, ""},
    {Lab_Mask, "Lab_Mask", K::Label, GBox_Path, at(16, 308), LB, "Тип файлов:"},
    {Edit_Mask, "Edit_Mask", K::MaskField, GBox_Path, {16, 326, 200, 20}, LB, ""},
    // The texts.
    {GBox_Text, "GBox_Text", K::GroupBox, std::nullopt, {248, 8, 336, 317}, LTRB, "  Текст  "},
    {Lab_Find, "Lab_Find", K::Label, GBox_Text, at(16, 16), LT, "Найти:"},
    {Memo_Find, "Memo_Find", K::MemoField, GBox_Text, {16, 32, 304, 88}, LTR, ""},
    {Edit_Find, "Edit_Find", K::LineField, GBox_Text, {16, 32, 304, 24}, LTR, ""},
    {Lab_Replace, "Lab_Replace", K::Label, GBox_Text, at(16, 128), LT, "Заменить:"},
    {Memo_Replace, "Memo_Replace", K::MemoField, GBox_Text, {16, 144, 304, 88}, LTR, ""},
    {Edit_Replace, "Edit_Replace", K::LineField, GBox_Text, {16, 144, 304, 24}, LTR, ""},
    {CBox_Case, "CBox_Case", K::CheckBox, GBox_Text, {16, 288, 136, 16}, LB, "Учитывать регистр"},
    {CBox_Multiline, "CBox_Multiline", K::CheckBox, GBox_Text, {160, 288, 136, 16}, LB, "Многострочный поиск"},
    // The buttons.
    {But_All, "But_All", K::Button, std::nullopt, {248, 332, 88, 32}, LB, "Все файлы"},
    {But_One, "But_One", K::Button, std::nullopt, {336, 332, 88, 32}, LB, "Выбранный"},
    {But_Help, "But_Help", K::Button, std::nullopt, {424, 332, 80, 32}, LB, "Помощь"},
    {But_Cancel, "But_Cancel", K::Button, std::nullopt, {504, 332, 80, 32}, LB, "Закрыть"},
}};

// Mixes the two groups. Both the one-line fields and the memos are listed, so only the visible set
// is reached.
constexpr std::array<ControlId, 14> kTabOrder{DLBox,        FLBox,     Edit_Mask,    DCBox,     Edit_Find,
                                              Edit_Replace, Memo_Find, Memo_Replace, CBox_Case, CBox_Multiline,
                                              But_All,      But_One,   But_Help,     But_Cancel};

// Only the find and replace labels name different controls in the two modes; the others name the
// same control both times.
constexpr std::array<LabelDesign, 6> kLabels{{
    {Lab_Drive, DCBox, DCBox},
    {Lab_Dir, DLBox, DLBox},
    {Lab_File, FLBox, FLBox},
    {Lab_Mask, Edit_Mask, Edit_Mask},
    {Lab_Find, Edit_Find, Memo_Find},
    {Lab_Replace, Edit_Replace, Memo_Replace},
}};

// controlDesign and placeOf index by the id's value, so entry i must carry id i; a reordered table
// fails to compile.
constexpr bool inIdOrder() {
  for (int i = 0; i < kControlCount; ++i)
    if (static_cast<int>(kControls[static_cast<std::size_t>(i)].id) != i) return false;
  return true;
}
static_assert(inIdOrder(), "the controls are listed in ControlId order");

Rect& placeOf(MainLayout& layout, ControlId id) { return layout[static_cast<std::size_t>(id)]; }

}  // namespace

const std::array<ControlDesign, kControlCount>& mainControls() { return kControls; }

const ControlDesign& controlDesign(ControlId id) { return kControls[static_cast<std::size_t>(id)]; }

const std::array<ControlId, 14>& mainTabOrder() { return kTabOrder; }

const std::array<LabelDesign, 6>& mainLabels() { return kLabels; }

// The label table is checked first, so a field takes its label's caption: Memo_Find and Edit_Find
// both get Lab_Find's. Labels, the count label and any control in no pair fall to the default and
// get an empty name.
std::string accessibleName(ControlId id) {
  for (const LabelDesign& l : kLabels) {
    if (l.oneLine == id || l.multiLine == id) return controlDesign(l.label).caption;
  }
  const ControlDesign& c = controlDesign(id);
  switch (c.kind) {
    case ControlKind::GroupBox: {
      // Strips only leading and trailing blanks, so "  Текст  " becomes "Текст".
      std::string name = c.caption;
      while (!name.empty() && name.front() == ' ') name.erase(name.begin());
      while (!name.empty() && name.back() == ' ') name.pop_back();
      return name;
    }
    case ControlKind::CheckBox:
    case ControlKind::Button:
      return c.caption;
    default:
      return {};
  }
}

// The gaps are measured in the designed parent and kept in the current one. Example: Edit_Find
// (16, 32, 304, 24), anchored LTR in GBox_Text 336 wide, has right gap 16; in a 400-wide group its
// width becomes 400 - 16 - 16 = 368. Example: CBox_Case at y 288, height 16, anchored LB in a
// 317-high group, has bottom gap 13; in a 250-high group its y becomes 221. Without Right, x and
// width stay as designed; likewise height and y without Bottom.
Rect anchoredPlace(const Rect& place, Size parentDesigned, Size parent, unsigned anchors) {
  Rect r = place;
  const int rightGap = parentDesigned.width - (place.x + place.width);
  const int bottomGap = parentDesigned.height - (place.y + place.height);
  if (anchors & AnchorRight) {
    if (anchors & AnchorLeft)
      r.width = parent.width - rightGap - r.x;
    else
      r.x = parent.width - rightGap - r.width;
  }
  if (anchors & AnchorBottom) {
    if (anchors & AnchorTop)
      r.height = parent.height - bottomGap - r.y;
    else
      r.y = parent.height - bottomGap - r.height;
  }
  return r;
}

// Each child reads its parent's place from layout, so the table order must put parents first. A
// parent not yet placed would read as the zero Rect.
MainLayout mainLayout(Size client, const std::function<Size(ControlId)>& labelSize) {
  MainLayout layout{};
  // Parents come before their children.
  for (const ControlDesign& c : kControls) {
    Rect designed = c.place;
    if (c.kind == ControlKind::Label) {
      const Size text = labelSize(c.id);
      designed.width = text.width;
      designed.height = text.height;
    }
    // The designed parent size comes from the table; the current parent size comes from the layout
    // computed so far.
    const Size parentDesigned = c.parent ? controlDesign(*c.parent).place.size() : kDesignedClient;
    const Size parent = c.parent ? placeOf(layout, *c.parent).size() : client;
    placeOf(layout, c.id) = anchoredPlace(designed, parentDesigned, parent, c.anchors);
  }

  // The folder group: the folder list above the file list.
  Rect& labFile = placeOf(layout, Lab_File);
  Rect& labCount = placeOf(layout, Lab_Count);
  Rect& flBox = placeOf(layout, FLBox);
  Rect& dlBox = placeOf(layout, DLBox);
  // At the designed client, GBox_Path stays 356 high. That makes the file label's top 178 and the
  // file list's top 194. Lab_Mask stays at 308, so the file list's height is 308 - 194 - 8 = 106.
  // The folder list keeps its top of 74 and gets 178 - 74 - 8 = 96.
  const int labFileTop = placeOf(layout, GBox_Path).height / 2;
  labFile.y = labFileTop;
  labCount.y = labFileTop;
  const int flBoxTop = labFileTop + 16;
  flBox.y = flBoxTop;
  flBox.height = placeOf(layout, Lab_Mask).y - flBoxTop - 8;
  // labCount.y has just been set to the file label's top, so the folder list ends 8 pixels above
  // that label.
  dlBox.height = labCount.y - dlBox.y - 8;

  // The text group: the find texts above the replacement texts.
  const int labReplaceTop = placeOf(layout, GBox_Text).height / 2 - 8;
  placeOf(layout, Lab_Replace).y = labReplaceTop;
  const int replaceTop = labReplaceTop + 16;
  // Only the one-line field's top moves; it keeps its designed height of 24, as Edit_Find does.
  placeOf(layout, Edit_Replace).y = replaceTop;
  Rect& memoFind = placeOf(layout, Memo_Find);
  Rect& memoReplace = placeOf(layout, Memo_Replace);
  const int memoHeight = labReplaceTop - memoFind.y - 8;
  memoReplace.y = replaceTop;
  memoReplace.height = memoHeight;
  memoFind.height = memoHeight;
  return layout;
}

}  // namespace window
