// Input made while an all-files run works, fed through the window system's
// queue as real input arrives (asynchronous delivery), not by calling slots:
// it is thrown away when the run ends, and one click starts one run.

#include "UiTestSupport.h"
#include "tests/support/Files.h"
#include "tests/support/NumberedFiles.h"
#include "tests/support/TempFolder.h"

#include "ui/FileListBox.h"
#include "ui/Unit2.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace {

using testsupport::createNumberedFiles;
using testsupport::filesHolding;
using testsupport::readFile;
using testsupport::TempFolder;
using uitest::RecordingBoxes;
using Queue = QWindowSystemInterface::AsynchronousDelivery;

// Input as the window system hands it over: queued, delivered by the event loop.
QPointF inWindow(QWidget* target) { return target->mapTo(target->window(), QPointF(target->rect().center())); }
QPointF onScreen(QWidget* target) { return target->mapToGlobal(QPointF(target->rect().center())); }

void queueClick(QWidget* target) {
  QWindow* window = target->window()->windowHandle();
  QWindowSystemInterface::handleMouseEvent<Queue>(window, inWindow(target), onScreen(target), Qt::LeftButton,
                                                  Qt::LeftButton, QEvent::MouseButtonPress);
  QWindowSystemInterface::handleMouseEvent<Queue>(window, inWindow(target), onScreen(target), Qt::NoButton,
                                                  Qt::LeftButton, QEvent::MouseButtonRelease);
}

void queueKey(QWidget* window, int key, const QString& text = QString()) {
  QWindow* handle = window->windowHandle();
  QWindowSystemInterface::handleKeyEvent<Queue>(handle, QEvent::KeyPress, key, Qt::NoModifier, text);
  QWindowSystemInterface::handleKeyEvent<Queue>(handle, QEvent::KeyRelease, key, Qt::NoModifier, text);
}

void queueWheelUp(QWidget* target, int notches) {
  QWindow* window = target->window()->windowHandle();
  for (int i = 0; i < notches; ++i)
    QWindowSystemInterface::handleWheelEvent(window, inWindow(target), onScreen(target), QPoint(),
                                             QPoint(0, 120));
}

// Watches the run from outside: a run starts when "Все файлы" is disabled;
// paints of the file list while it is disabled are the run's repaints; it
// ends when the button is enabled again.
class RunWatch : public QObject {
public:
  RunWatch(TForm1& form) : form_(form) { QCoreApplication::instance()->installEventFilter(this); }
  ~RunWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

  std::function<void()> atRunStart;    // once, at the first run's start
  std::function<void()> atRunRepaint;  // once, at the first repaint during a run
  int runs = 0;
  std::vector<int> selectionAtRepaints;
  int scrollAtRunEnd = -1;  // the file list's, when the last run ended

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == form_.But_All && event->type() == QEvent::EnabledChange && !form_.But_All->isEnabled()) {
      ++runs;
      if (atRunStart) std::exchange(atRunStart, nullptr)();
    }
    if (watched == form_.But_All && event->type() == QEvent::EnabledChange && form_.But_All->isEnabled())
      scrollAtRunEnd = form_.FLBox->verticalScrollBar()->value();
    if (watched == form_.FLBox->viewport() && event->type() == QEvent::Paint && !form_.But_All->isEnabled()) {
      selectionAtRepaints.push_back(form_.presenter().selectedIndex());
      if (atRunRepaint) std::exchange(atRunRepaint, nullptr)();
    }
    return false;
  }

private:
  TForm1& form_;
};

class RunInput : public ::testing::Test, public uitest::WindowFixture {
protected:
  void SetUp() override {
    // Queued, whatever an earlier test set (wheel turns have no delivery choice of their own).
    QWindowSystemInterface::setSynchronousWindowSystemEvents(false);
    paths = createNumberedFiles(dir, kFiles, "foo\r\n");
    w().presenter().setFolder(dir.path());
    w().presenter().setMaskText("*.txt");  // no question before the run
    w().Edit_Find->setText(QStringLiteral("foo"));
    w().Edit_Replace->setText(QStringLiteral("foofoo"));
    w().setHelpWindow(&help);
    w().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    help.showHelp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  }

  // Lets the event loop deliver everything queued, as it would when idle.
  static void deliverQueued() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  static constexpr int kFiles = 400;
  TempFolder dir;
  std::vector<std::string> paths;
  TForm2 help{QStringLiteral("Parloven  ver 1.4")};
  RecordingBoxes boxes;
};

TEST_F(RunInput, ClicksKeysAndWheelTurnsMadeDuringARunAreThrownAway) {
  RunWatch watch(w());
  watch.atRunStart = [&] {
    for (int i = 0; i < 3; ++i) queueClick(w().But_All);
    queueWheelUp(w().FLBox->viewport(), 5);
    queueKey(&w(), Qt::Key_Escape);   // would close the main window
    queueKey(&help, Qt::Key_Escape);  // would hide the help window
  };
  watch.atRunRepaint = [&] {
    queueClick(w().But_All);
    queueKey(&w(), Qt::Key_Space, QStringLiteral(" "));
  };

  queueClick(w().But_All);
  queueClick(w().But_All);  // a second click, still waiting when the run begins
  deliverQueued();

  EXPECT_EQ(watch.runs, 1);
  EXPECT_EQ(filesHolding(paths, "foofoo\r\n"), kFiles);  // every file replaced exactly once
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(w().isVisible());
  EXPECT_TRUE(help.isVisible());
  // The walk left the list scrolled down; the turns up were not acted on.
  EXPECT_GT(watch.scrollAtRunEnd, 0);
  EXPECT_EQ(w().FLBox->verticalScrollBar()->value(), watch.scrollAtRunEnd);
  EXPECT_EQ(w().presenter().selectedIndex(), -1);
  EXPECT_EQ(w().Edit_Find->text(), QStringLiteral("foo"));
  EXPECT_TRUE(w().But_All->isEnabled());

  // The run went on repainting, the selection walking down the list.
  ASSERT_FALSE(watch.selectionAtRepaints.empty());
  EXPECT_GT(watch.selectionAtRepaints.back(), 0);

  // Input made after the run counts again: one more click, one more run.
  queueClick(w().But_All);
  deliverQueued();
  EXPECT_EQ(watch.runs, 2);
  EXPECT_EQ(filesHolding(paths, "foofoofoofoo\r\n"), kFiles);

  // And a wheel turn now scrolls the list.
  const int scrolled = w().FLBox->verticalScrollBar()->value();
  queueWheelUp(w().FLBox->viewport(), 2);
  deliverQueued();
  EXPECT_LT(w().FLBox->verticalScrollBar()->value(), scrolled);
}

TEST_F(RunInput, KeysThatStartAndFollowARunByKeyboardStartOneRun) {
  RunWatch watch(w());
  watch.atRunStart = [&] {
    for (int i = 0; i < 4; ++i) queueKey(&w(), Qt::Key_Space, QStringLiteral(" "));
    queueKey(&w(), Qt::Key_Return);
  };
  w().But_All->setFocus();
  queueKey(&w(), Qt::Key_Space, QStringLiteral(" "));
  deliverQueued();
  EXPECT_EQ(watch.runs, 1);
  EXPECT_EQ(filesHolding(paths, "foofoo\r\n"), kFiles);
  EXPECT_TRUE(w().isVisible());
}

TEST_F(RunInput, ClicksWaitingWhileTheSelectedFileRunWorksStartNoOtherRun) {
  w().presenter().setSelectedIndex(0);
  queueClick(w().But_One);
  queueClick(w().But_One);  // still waiting when the run begins
  queueClick(w().But_One);
  deliverQueued();
  EXPECT_EQ(readFile(paths[0]), "foofoo\r\n");  // replaced once, not three times
  EXPECT_EQ(filesHolding(paths, "foo\r\n"), kFiles - 1);
  EXPECT_EQ(w().presenter().selectedIndex(), 0);
  EXPECT_TRUE(boxes.boxes.empty());

  // A click after the run starts one more.
  queueClick(w().But_One);
  deliverQueued();
  EXPECT_EQ(readFile(paths[0]), "foofoofoofoo\r\n");
}

}  // namespace
