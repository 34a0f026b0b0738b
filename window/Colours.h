#pragma once
// The colours of both windows, and the rules that keep a text readable under
// any desktop theme. Where the design fixes a text colour (navy in the main
// window), it also stands on a light background of the design's: the
// theme's background is kept while the text reads on it; under a dark theme
// the design's light colour takes its place, so the text keeps its contrast.

namespace window {

struct Colour {
  int red = 0, green = 0, blue = 0;  // 0 to 255
  friend bool operator==(const Colour&, const Colour&) = default;
};

// The main window's texts.
inline constexpr Colour kNavy{0, 0, 128};
// The edit fields' light grey, red = green = blue = 224: the colour value
// 14737632 (0xE0E0E0) of the window's design.
inline constexpr Colour kFieldBackground{224, 224, 224};
// Windows' button face with visual styles, the window's designed background.
inline constexpr Colour kButtonFace{240, 240, 240};
// The classic shades of a 3-D edge on that face.
inline constexpr Colour kEdgeLight{255, 255, 255};
inline constexpr Colour kEdgeMidlight{227, 227, 227};
inline constexpr Colour kEdgeDark{160, 160, 160};
inline constexpr Colour kEdgeShadow{105, 105, 105};
// The window colour of the design: white, behind check marks.
inline constexpr Colour kWindowWhite{255, 255, 255};

// The help window's.
inline constexpr Colour kTeal{0, 128, 128};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kAqua{0, 255, 255};
inline constexpr Colour kLime{0, 255, 0};
inline constexpr Colour kBlack{0, 0, 0};

// WCAG 2 contrast ratio of two opaque colours: from 1 (same luminance) to 21.
double contrastRatio(const Colour& a, const Colour& b);

// The least contrast a text keeps with what it stands on (WCAG AA).
inline constexpr double kMinTextContrast = 4.5;

// themed when text reads on it, otherwise designed.
Colour readableBackground(const Colour& themed, const Colour& text, const Colour& designed);

// The highlight behind a selected item's text: the theme's own while text
// reads on it; otherwise the same hue made darker (lighter, should the text
// be the darker of the two) by the least step that makes text read on it.
Colour readableHighlight(const Colour& highlight, const Colour& text);

// The main window's colours under a theme whose window face is themedFace.
// The navy texts stand on the theme's face while they read on it; on a face
// they do not read on, the design's light face takes its place, with the
// design's edge shades and a white box behind the check marks. The buttons
// keep the theme's face and its window-text colour either way.
struct MainColours {
  Colour face;                 // behind the texts, the lists and the drive selector
  bool designedFace;           // the theme's face was replaced: the edges and boxes below apply
  Colour base = kWindowWhite;  // behind the check marks (designedFace only)
  Colour light = kEdgeLight, midlight = kEdgeMidlight, mid = kEdgeDark, dark = kEdgeDark, shadow = kEdgeShadow;
};
MainColours mainColours(const Colour& themedFace);

}  // namespace window
