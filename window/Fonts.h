#pragma once
// The fonts both windows were designed with, each family followed by the
// stand-ins closest to it in width and height, so that captions still fit
// their controls where the design's own face is missing. Tahoma at 11 pixels
// sets the main window's captions within a pixel or two of Wine's bitmap
// "MS Sans Serif"; Liberation Sans has Arial's metrics; DejaVu Sans is wider
// but present on every Debian desktop. Heights are character heights in
// pixels (cell height less internal leading).

#include <array>

namespace window {

inline constexpr std::array<const char*, 5> kSansFamilies{"MS Sans Serif", "Microsoft Sans Serif", "Tahoma",
                                                          "Liberation Sans", "DejaVu Sans"};
inline constexpr std::array<const char*, 3> kTahomaFamilies{"Tahoma", "Liberation Sans", "DejaVu Sans"};
inline constexpr std::array<const char*, 3> kTimesFamilies{"Times New Roman", "Liberation Serif", "DejaVu Serif"};

// The main window: every text in the sans family, the buttons' bold.
inline constexpr int kSansHeight = 11;

}  // namespace window
