#pragma once
// The main window as designed: its controls, where each lies and to which
// sides of its parent it is anchored, the keyboard order, the labels and the
// names screen readers hear, and the arithmetic that places every control
// for the window's size. Every face of the window builds itself from this;
// captions are UTF-8.

#include "window/Geometry.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace window {

// The controls, in the order they are made: one made later lies over one
// made earlier (each memo lies under the one-line field that covers it).
enum class ControlId {
  GBox_Path,
  Lab_Drive,
  DCBox,
  Lab_Dir,
  DLBox,
  Lab_File,
  Lab_Count,
  FLBox,
  Lab_Mask,
  Edit_Mask,
  GBox_Text,
  Lab_Find,
  Memo_Find,
  Edit_Find,
  Lab_Replace,
  Memo_Replace,
  Edit_Replace,
  CBox_Case,
  CBox_Multiline,
  But_All,
  But_One,
  But_Help,
  But_Cancel,
};
inline constexpr int kControlCount = 23;

enum class ControlKind {
  GroupBox,       // an etched frame with its caption over the top edge; holds controls
  Label,          // as large as its caption
  CountLabel,     // the file count, right-aligned in its designed box
  DriveSelector,  // a drop-down list
  FolderList,
  FileList,
  MaskField,  // a one-line field that takes kMaskMaxTyped typed characters
  LineField,  // a one-line field
  MemoField,  // a multi-line field: both scroll bars, no word wrap
  CheckBox,
  Button,  // bold caption, never the default button
};

// A control keeps its distance to the sides of its parent it is anchored to.
// Anchored left and right it stretches with the parent's width; right only,
// it moves with the right edge; likewise top and bottom.
enum Anchor : unsigned {
  AnchorLeft = 1,
  AnchorTop = 2,
  AnchorRight = 4,
  AnchorBottom = 8,
};

struct ControlDesign {
  ControlId id;
  const char* name;  // the control's name in the design: "GBox_Path"
  ControlKind kind;
  std::optional<ControlId> parent;  // none: the window itself
  // In the parent's client area. A label is as large as its caption in the
  // face's font: its size here is 0 x 0.
  Rect place;
  unsigned anchors;
  const char* caption;  // UTF-8, empty when the control shows none
};

// Every control, in ControlId order.
const std::array<ControlDesign, kControlCount>& mainControls();
const ControlDesign& controlDesign(ControlId id);

// The window: the client size it was designed for and where it first
// stands; the window frame the outer bounds count (the stored bounds are
// the position plus the client size plus this, whatever frame the desktop
// draws), and the outer size it may not get smaller than.
inline constexpr Size kDesignedClient{592, 373};
inline constexpr Point kDesignedPosition{191, 106};
inline constexpr Size kFrame{8, 27};
inline constexpr Size kMinOuter{600, 280};
inline constexpr Size kMinClient{kMinOuter.width - kFrame.width, kMinOuter.height - kFrame.height};

// Where a group box's caption starts, from the group's left edge.
inline constexpr int kGroupCaptionLeft = 8;

// The mask field takes at most this many typed or pasted characters.
inline constexpr int kMaskMaxTyped = 8;

// The lists: the height of one entry, and how far the folder list indents
// an entry for each level below the root; the folder icons' size.
inline constexpr int kFolderItemHeight = 16;
inline constexpr int kFileItemHeight = 13;
inline constexpr int kFolderIndent = 8;
inline constexpr int kFolderIconSize = 14;

// The keyboard order: Tab walks it, Shift+Tab back; a control that is
// hidden (the fields of the other mode) is passed over.
const std::array<ControlId, 14>& mainTabOrder();
// The control that has the keyboard focus when the window first shows.
inline constexpr ControlId kFirstFocus = ControlId::DLBox;
// The Close button: Esc presses it, and a run never disables it.
inline constexpr ControlId kCloseButton = ControlId::But_Cancel;

// A label and the field it names: the find and replace labels name the
// one-line field in one-line mode and the memo in multi-line mode.
struct LabelDesign {
  ControlId label;
  ControlId oneLine;
  ControlId multiLine;
  ControlId field(bool multiLineMode) const { return multiLineMode ? multiLine : oneLine; }
};
const std::array<LabelDesign, 6>& mainLabels();

// What a screen reader is told a control is called (UTF-8): a field's is
// the caption of the label in front of it, a group box's its caption without
// the blanks around it, a button's or a check box's its caption; empty for
// a control that is named by its own text (the labels).
std::string accessibleName(ControlId id);

// The place of every control (indexed by ControlId) for a client size of the
// window. Each starts from its designed place, moved and stretched by its
// anchors for its parent's size; then the lists and the text fields share the
// heights: the file list's label starts halfway down the folder group, the
// folder list ends above it, the file list between it and the mask's label;
// the replace label starts halfway down the text group, less 8, and the two
// memos share the height above and below it. labelSize gives a label's size
// (its caption's, in the face's font).
using MainLayout = std::array<Rect, kControlCount>;
MainLayout mainLayout(Size client, const std::function<Size(ControlId)>& labelSize);

// The anchor arithmetic: place (designed inside a parent of size
// parentDesigned) for the parent's current size.
Rect anchoredPlace(const Rect& place, Size parentDesigned, Size parent, unsigned anchors);

}  // namespace window
