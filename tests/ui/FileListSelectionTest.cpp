// The file list's selection as runs move it: the selected row is in view
// after every step, and the list goes on repainting.

#include "UiTestSupport.h"
#include "tests/support/NumberedFiles.h"
#include "tests/support/TempFolder.h"

#include "ui/FileListBox.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::TempFolder;

class FileListSelection : public ::testing::Test, public uitest::WindowFixture {
protected:
  void SetUp() override {
    testsupport::createNumberedFiles(dir, kFiles);
    p().setFolder(dir.path());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  window::MainPresenter& p() { return window->presenter(); }
  ui::FileListBox& files() { return *window->FLBox; }

  // The row's whole rectangle lies inside the visible part of the list.
  bool inView(int row) {
    const QRect rect = files().visualRect(files().model()->index(row, 0));
    return rect.isValid() && files().viewport()->rect().contains(rect);
  }

  static constexpr int kFiles = 60;
  TempFolder dir;
};

TEST_F(FileListSelection, EveryStepOfAWalkIsSelectedCurrentAndInView) {
  p().selectFirst();
  for (int row = 0; row < kFiles; ++row) {
    ASSERT_EQ(files().selectedIndex(), row);
    ASSERT_EQ(files().currentIndex().row(), row);
    ASSERT_TRUE(inView(row)) << row;
    ASSERT_TRUE(files().updatesEnabled());
    ASSERT_TRUE(files().viewport()->updatesEnabled());
    if (row % 7 == 0) QCoreApplication::processEvents();
    p().setSelectedIndex(row + 1);  // past the end: the last row stays selected
  }
  EXPECT_EQ(files().selectedIndex(), kFiles - 1);
  // The list was scrolled as far as the last row needs.
  EXPECT_EQ(files().verticalScrollBar()->value(), files().verticalScrollBar()->maximum());
}

TEST_F(FileListSelection, AFarRowAndABackwardRowAreBroughtIntoView) {
  QCoreApplication::processEvents();
  p().setSelectedIndex(45);
  EXPECT_TRUE(inView(45));
  p().setSelectedIndex(3);
  EXPECT_TRUE(inView(3));
  p().setSelectedIndex(-1);
  EXPECT_EQ(files().selectedIndex(), -1);
  p().setSelectedIndex(3);
  EXPECT_TRUE(inView(3));
}

}  // namespace
