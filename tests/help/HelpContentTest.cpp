// The help window shows the help text and draws the panel's gradient as
// window/HelpDesign.h has them (the text's lines, the gradient's colours and
// the links: tests/window/HelpDesignTest.cpp).
#include "ui/Appearance.h"
#include "ui/Unit2.h"
#include "window/HelpDesign.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using window::help::gradientColour;
using window::help::helpLines;

// Gives the colour the design assigns to row y of an h-row gradient, as the QColor an image should
// hold, so the checks follow the design rather than fixed numbers.
QColor shade(int y, int h) { return ui::qColor(gradientColour(y, h)); }

TEST(HelpText, MemoHoldsTheHelpLinesExactly) {
  TForm2 help(QStringLiteral("Parloven  ver 1.4"));
  const QStringList shown = help.memo()->toPlainText().split(QLatin1Char('\n'));
  // Checks the count first, so the indexed loop below cannot read past helpLines(). A trailing
  // newline in the memo would add an empty last entry and fail here.
  ASSERT_EQ(static_cast<std::size_t>(shown.size()), helpLines().size());
  for (qsizetype i = 0; i < shown.size(); ++i)
    EXPECT_EQ(shown[i].toStdString(), helpLines()[static_cast<std::size_t>(i)]) << "line " << i + 1;
  EXPECT_TRUE(shown.last().contains(QStringLiteral("Parloven"))) << shown.last().toStdString();
}

TEST(HelpGradient, DrawnImageHasOneColourPerRowAcrossItsWidth) {
  const QImage image = TForm2::drawGradient(371, 72);
  ASSERT_EQ(image.size(), QSize(371, 72));
  // The left edge, middle and right edge of a 371-pixel row must all equal shade(y, 72), so each
  // row holds one colour.
  for (int y = 0; y < 72; ++y)
    for (int x : {0, 185, 370}) ASSERT_EQ(image.pixelColor(x, y), shade(y, 72)) << "x " << x << " y " << y;
  EXPECT_EQ(image.pixelColor(0, 0), QColor(127, 1, 128));
  EXPECT_EQ(image.pixelColor(370, 36), QColor(64, 64, 128));
  EXPECT_EQ(image.pixelColor(200, 71), QColor(2, 126, 128));
  // A height of zero gives a null image.
  EXPECT_TRUE(TForm2::drawGradient(10, 0).isNull());
}

TEST(HelpGradient, WindowDrawsItOverThePanelsWholeClientArea) {
  TForm2 help(QStringLiteral("Parloven  ver 1.4"));
  const QImage& image = help.gradientImage();
  EXPECT_EQ(image.size(), help.infoImage()->size());
  EXPECT_EQ(image.height(), 72);
  for (int y : {0, 36, 71}) {
    EXPECT_EQ(image.pixelColor(0, y), shade(y, 72));
    EXPECT_EQ(image.pixelColor(image.width() - 1, y), shade(y, 72));
  }
  // The pixmap the label actually shows, not only the stored image, must carry the gradient's
  // middle row.
  const QImage shown = help.infoImage()->pixmap().toImage();
  EXPECT_EQ(shown.pixelColor(0, 36), QColor(64, 64, 128));
}

}  // namespace
