#include "window/Colours.h"

#include <algorithm>
#include <cmath>

namespace window {

namespace {

double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const Colour& colour) {
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

}  // namespace

double contrastRatio(const Colour& a, const Colour& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour readableBackground(const Colour& themed, const Colour& text, const Colour& designed) {
  return contrastRatio(themed, text) >= kMinTextContrast ? themed : designed;
}

Colour readableHighlight(const Colour& highlight, const Colour& text) {
  if (contrastRatio(highlight, text) >= kMinTextContrast) return highlight;
  // Darker is scaling every channel down, lighter is moving every channel
  // toward white: either keeps the hue. A step of 255 reaches black or white,
  // and one of the two always gives a text 4.58:1 at least.
  const auto stepped = [&](bool darker, int step) {
    const auto channel = [&](int c) {
      return darker ? (c * (255 - step) + 127) / 255 : c + ((255 - c) * step + 127) / 255;
    };
    return Colour{channel(highlight.red), channel(highlight.green), channel(highlight.blue)};
  };
  bool darker = luminance(text) >= luminance(highlight);
  if (contrastRatio(stepped(darker, 255), text) < kMinTextContrast) darker = !darker;
  // Once a step reaches the contrast, every larger step keeps it: the least
  // step that reaches it.
  int low = 0;
  int high = 255;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (contrastRatio(stepped(darker, middle), text) >= kMinTextContrast)
      high = middle;
    else
      low = middle + 1;
  }
  return stepped(darker, high);
}

MainColours mainColours(const Colour& themedFace) {
  MainColours colours;
  colours.face = readableBackground(themedFace, kNavy, kButtonFace);
  colours.designedFace = colours.face != themedFace;
  return colours;
}

}  // namespace window
