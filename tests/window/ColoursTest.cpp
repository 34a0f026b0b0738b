// The colour rules: contrast ratios, readable backgrounds and highlights, and
// the main window's colours under a light and a dark theme.

#include "window/Colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace window {
namespace {

std::string name(const Colour& c) {
  return "(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
}

TEST(ContrastRatio, KnownPairs) {
  const struct {
    Colour a, b;
    double ratio;
  } cases[] = {
      {{0, 0, 0}, {255, 255, 255}, 21.0},
      {{255, 255, 255}, {255, 255, 255}, 1.0},
      {kNavy, kButtonFace, 14.0},  // navy on the button face
      {kNavy, {49, 54, 59}, 1.3},  // navy on Breeze Dark's face
      {kYellow, kTeal, 4.44},      // the help text
      {{118, 118, 118}, {255, 255, 255}, 4.54},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.05) << name(c.a) << " on " << name(c.b);
    EXPECT_DOUBLE_EQ(contrastRatio(c.a, c.b), contrastRatio(c.b, c.a));
  }
}

TEST(ReadableBackground, KeepsTheThemesColourOnlyWhileTheTextReadsOnIt) {
  EXPECT_EQ(readableBackground({239, 239, 239}, kNavy, kButtonFace), (Colour{239, 239, 239}));
  EXPECT_EQ(readableBackground({49, 54, 59}, kNavy, kButtonFace), kButtonFace);
  // Mid grey: navy reads at 4.3:1 only.
  EXPECT_EQ(readableBackground({128, 128, 128}, kNavy, kButtonFace), kButtonFace);
}

// Where each channel stands between the darkest and the lightest of the
// three: the same for the same hue, within the rounding of whole channels.
void expectSameHue(const Colour& made, const Colour& from, const char* what) {
  const auto darkest = std::min({from.red, from.green, from.blue});
  const auto lightest = std::max({from.red, from.green, from.blue});
  const auto madeDarkest = std::min({made.red, made.green, made.blue});
  const auto madeLightest = std::max({made.red, made.green, made.blue});
  if (lightest == darkest) {  // a grey stays a grey
    EXPECT_LE(madeLightest - madeDarkest, 1) << what << ": " << name(made);
    return;
  }
  const auto position = [](int channel, int low, int high) { return double(channel - low) / double(high - low); };
  for (const auto& [m, f] : {std::pair{made.red, from.red}, {made.green, from.green}, {made.blue, from.blue}})
    EXPECT_NEAR(position(m, madeDarkest, madeLightest), position(f, darkest, lightest), 0.05)
        << what << ": " << name(made) << " from " << name(from);
}

double luminanceOrder(const Colour& c) { return 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue; }

TEST(ReadableHighlight, KeepsAReadableHighlightAndOtherwiseTheHueUntilTheTextJustReads) {
  const struct {
    const char* what;
    Colour highlight, text;
    bool darker;  // which way it has to go, when it has to
  } cases[] = {
      {"Fusion light", {48, 140, 198}, {255, 255, 255}, true},
      {"Breeze Dark", {61, 174, 233}, {239, 240, 241}, true},
      {"Fusion disabled grey", {145, 145, 145}, {255, 255, 255}, true},
      {"dark text on a dark blue", {0, 0, 160}, {0, 0, 0}, false},
      {"grey text too dark to reach on black", {90, 90, 90}, {110, 110, 110}, false},
      {"Windows' accent blue, just short", {0, 120, 215}, {255, 255, 255}, true},
  };
  for (const auto& c : cases) {
    ASSERT_LT(contrastRatio(c.highlight, c.text), kMinTextContrast) << c.what;
    const Colour made = readableHighlight(c.highlight, c.text);
    const double ratio = contrastRatio(made, c.text);
    EXPECT_GE(ratio, kMinTextContrast) << c.what << ": " << name(made);
    EXPECT_LT(ratio, kMinTextContrast + 0.25) << c.what << ": further than needed, " << name(made);
    expectSameHue(made, c.highlight, c.what);
    if (c.darker)
      EXPECT_LT(luminanceOrder(made), luminanceOrder(c.highlight)) << c.what;
    else
      EXPECT_GT(luminanceOrder(made), luminanceOrder(c.highlight)) << c.what;
  }
  // Readable pairs stay exactly as they are.
  for (const auto& [highlight, text] :
       {std::pair{kNavy, Colour{255, 255, 255}}, std::pair{Colour{0, 84, 153}, Colour{255, 255, 255}},
        std::pair{Colour{255, 230, 150}, Colour{0, 0, 0}}})
    EXPECT_EQ(readableHighlight(highlight, text), highlight) << name(highlight);
}

TEST(MainColours, TheThemesFaceWhileNavyReadsOnItTheDesignsLightFaceOtherwise) {
  const MainColours light = mainColours({239, 239, 239});
  EXPECT_EQ(light.face, (Colour{239, 239, 239}));
  EXPECT_FALSE(light.designedFace);

  const MainColours dark = mainColours({49, 54, 59});
  EXPECT_EQ(dark.face, kButtonFace);
  EXPECT_TRUE(dark.designedFace);
  EXPECT_EQ(dark.base, kWindowWhite);  // behind the navy tick
  EXPECT_EQ(dark.light, kEdgeLight);
  EXPECT_EQ(dark.midlight, kEdgeMidlight);
  EXPECT_EQ(dark.mid, kEdgeDark);
  EXPECT_EQ(dark.dark, kEdgeDark);
  EXPECT_EQ(dark.shadow, kEdgeShadow);
  EXPECT_GE(contrastRatio(kNavy, dark.face), kMinTextContrast);
  EXPECT_GE(contrastRatio(kNavy, kFieldBackground), kMinTextContrast);
}

}  // namespace
}  // namespace window
