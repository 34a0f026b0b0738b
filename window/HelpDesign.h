#pragma once
// The help window as designed: the usage text, and over its top the
// information panel with the program's title, a drawn gradient, the place
// and date of the release and the maker's web and mail links. Texts are
// UTF-8.

#include "window/Colours.h"
#include "window/Geometry.h"
#include "window/Keys.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace window::help {

// The window's caption, also the name screen readers hear for the text.
inline constexpr const char* kCaption = "Помощь";

// The client area, all of it the text; the panel over the text's top, as
// designed (its left and width are fitted to the text's frame, see below);
// the panel's labels in the panel's client area.
inline constexpr Size kClient{392, 423};
inline constexpr Rect kPanel{1, 1, 373, 74};
inline constexpr Rect kTitleLabel{0, 8, 371, 24};
inline constexpr Rect kTownDateLabel{8, 40, 354, 14};
inline constexpr Rect kSiteLabel{96, 32, 176, 16};
inline constexpr Rect kPostLabel{96, 52, 176, 16};

// Colours: yellow text on teal; the panel's title aqua, the place and date
// yellow, the links lime, its frame black.
inline constexpr Colour kTextColour = kYellow;
inline constexpr Colour kTextBackground = kTeal;
inline constexpr Colour kTitleColour = kAqua;
inline constexpr Colour kTownDateColour = kYellow;
inline constexpr Colour kLinkColour = kLime;
inline constexpr Colour kPanelFrame = kBlack;

// Fonts (character heights in pixels): the text, the place and date and the
// links (underlined) in Tahoma, the title in bold Times New Roman.
inline constexpr int kTextHeight = 12;
inline constexpr int kTitleHeight = 19;

// The maker's fixed details (a reserved example domain; no person), and the
// place and month of the release, shown at the two ends of their label.
inline constexpr const char* kSiteAddress = "www.Parloven.Example.org";
inline constexpr const char* kMailAddress = "Author@Parloven.Example.org";
inline constexpr const char* kMakerName = "Parloven";
inline constexpr const char* kTownName = "Земля";
inline constexpr const char* kReleaseDate = "декабрь 2026";

// The lines of the help text, in order.
const std::vector<std::string>& helpLines();

// The links' hints, "Посетить сайт автора:" CR LF and the address, and the
// same on one line (CR LF a blank) for screen readers.
std::string siteHint();
std::string mailHint();
std::string oneLineHint(std::string_view hint);

// "http://" + site, A-Z lower-cased.
std::string siteUrl(std::string_view site);
// "mailto:" + mail (A-Z lower-cased) + "?subject=" + title, every blank
// written "%20".
std::string mailUrl(std::string_view mail, std::string_view title);

// Colour of gradient row y of a panel h rows high (h > 0): d = (1 - y/h) *
// 255 rounded half to even, as a byte; colour = (d div 2, 128 - d div 2,
// 128). Teal, unshaded, when h is 0 or less.
Colour gradientColour(int y, int h);

// The panel's left and width, kept inside the text's sunken edge and clear
// of its vertical scroll bar: edge = the frame's width, vScroll = the bar's.
int panelLeft(int memoLeft, int edge);
int panelWidth(int memoWidth, int vScroll, int edge);

// left at the left end and right at the right end of a line width pixels
// wide: blanks between them, as many as fit (advance measures a text).
std::string spreadToEnds(const std::string& left, const std::string& right,
                         const std::function<int(const std::string&)>& advance, int width);

// Esc hides the window, whatever the modifiers; Enter or Space with no
// modifier opens the link that has the focus.
bool hidesHelp(Key key);
bool opensLink(Key key, Modifiers modifiers);

}  // namespace window::help
