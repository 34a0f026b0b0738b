// One application object for the whole run, on a screen scaled by 2 unless
// QT_SCALE_FACTOR says otherwise, headless unless told otherwise (the test
// list is also read at build time, where no display is set).
#include "ui/ErrorDisplay.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QStyleFactory>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
  ui::Application app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  ui::loadDesignFonts();
  return RUN_ALL_TESTS();
}
