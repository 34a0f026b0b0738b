// The help window as a window: its frame, panel, links, keys and lifetime.
#include "tests/support/qt/UrlCatcher.h"
#include "ui/Unit2.h"
#include "window/HelpDesign.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The two spaces in the title matter: the mailto test expects them as %20%20 in the subject.
const QString kTitle = QStringLiteral("Parloven  ver 1.4");

using testsupport::UrlCatcher;

TEST(HelpWindow, FixedNonModalWindowWithMinimizeAndSystemMenuOnly) {
  TForm2 help(kTitle);
  EXPECT_FALSE(help.isVisible());  // created hidden
  EXPECT_EQ(help.windowTitle(), QStringLiteral("Помощь"));
  EXPECT_TRUE(help.isWindow());
  // Equal minimum and maximum sizes fix the window at 392 by 423, so it cannot be resized.
  EXPECT_EQ(help.size(), QSize(392, 423));
  EXPECT_EQ(help.minimumSize(), QSize(392, 423));
  EXPECT_EQ(help.maximumSize(), QSize(392, 423));
  const Qt::WindowFlags flags = help.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(help.windowModality(), Qt::NonModal);

  const QPlainTextEdit* memo = help.memo();
  // The memo fills the whole client area, and the panel lies over its top.
  EXPECT_EQ(memo->geometry(), QRect(0, 0, 392, 423));
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(0, 128, 128));
  EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(255, 255, 0));
  EXPECT_EQ(memo->font().pixelSize(), 12);
}

// The panel sits inside the memo's frame and clear of its scroll bar, for
// whatever style is running.
TEST(HelpWindow, PanelFollowsTheRunningStylesMetrics) {
  // Kept so that the loop's last style change can be undone; the tests that follow run under the
  // style that main sets.
  const QString original = QApplication::style()->name();
  for (const QString& key : QStyleFactory::keys()) {
    QApplication::setStyle(QStyleFactory::create(key));
    TForm2 help(kTitle);
    const QPlainTextEdit* memo = help.memo();
    // The frame width e and the scroll bar width v are read for the memo and its bar, so any
    // per-widget metrics of the style are used.
    const int e = help.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, memo);
    const int v = help.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo->verticalScrollBar());
    SCOPED_TRACE(key.toStdString() + " e=" + std::to_string(e) + " v=" + std::to_string(v));
    // For e = 2 and v = 17 this gives x = 1 and a width of 392 - 17 - 4 + 1 = 372, the same
    // numbers panelLeft and panelWidth give below.
    EXPECT_EQ(help.infoPanel()->geometry(), QRect(e - 1, 1, 392 - v - 2 * e + 1, 74));
    EXPECT_EQ(help.infoImage()->geometry(), help.infoPanel()->contentsRect());
    EXPECT_EQ(help.gradientImage().size(), help.infoImage()->size());
    EXPECT_EQ(window::help::panelLeft(0, 2), 1);
    EXPECT_EQ(window::help::panelWidth(392, 17, 2), 372);

    // Lay the memo out as when shown, then check the bar is not covered.
    help.show();
    // Lets the layout run, so the scroll bar has its real position before it is measured.
    QApplication::processEvents();
    const QScrollBar* bar = memo->verticalScrollBar();
    const int barLeft = bar->mapTo(&help, QPoint(0, 0)).x();
    // right() is the panel's last column, so being strictly less means no column covers the bar.
    EXPECT_LT(help.infoPanel()->geometry().right(), barLeft);
    help.hide();
  }
  QApplication::setStyle(QStyleFactory::create(original));
}

TEST(HelpWindow, LabelsShowTitleLinksAndHints) {
  TForm2 help(kTitle);
  EXPECT_EQ(help.titleLabel()->text(), kTitle);
  EXPECT_EQ(help.titleLabel()->font().pixelSize(), 19);
  EXPECT_TRUE(help.titleLabel()->font().bold());
  EXPECT_EQ(help.titleLabel()->palette().color(QPalette::WindowText), QColor(0, 255, 255));
  EXPECT_TRUE(help.townDateLabel()->text().endsWith(QStringLiteral("декабрь 2026")));

  EXPECT_EQ(help.siteLabel()->text(), QStringLiteral("www.Parloven.Example.org"));
  EXPECT_EQ(help.siteLabel()->toolTip(), QStringLiteral("Посетить сайт автора:\r\nwww.Parloven.Example.org"));
  EXPECT_EQ(help.postLabel()->text(), QStringLiteral("Parloven"));
  EXPECT_EQ(help.postLabel()->toolTip(), QStringLiteral("Написать автору:\r\nAuthor@Parloven.Example.org"));
  for (const QLabel* link : {help.siteLabel(), help.postLabel()}) {
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 255, 0));
  }
}

// Columns of the label's rectangle in the panel's picture that show its yellow text.
std::vector<int> yellowColumns(const QImage& picture, const QRect& rect) {
  std::vector<int> columns;
  for (int x = rect.left(); x <= rect.right(); ++x)
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      const QColor c = picture.pixelColor(x, y);
      // Counts strong red and green with little blue as the text's yellow, which also accepts the
      // smoothed edge pixels over the gradient. The break records each column once, in rising x,
      // so front() and back() are the outermost columns.
      if (c.red() > 180 && c.green() > 180 && c.blue() < 100) {
        columns.push_back(x);
        break;
      }
    }
  return columns;
}

TEST(HelpWindow, TitleKeepsItsDesignedWidthAndThePlaceAndDateLieAtTheTwoEnds) {
  const QString original = QApplication::style()->name();
  for (const QString& key : QStyleFactory::keys()) {
    QApplication::setStyle(QStyleFactory::create(key));
    TForm2 help(kTitle);
    SCOPED_TRACE(key.toStdString());
    EXPECT_EQ(help.titleLabel()->geometry(), QRect(0, 8, 371, 24));  // whatever the panel's width
    EXPECT_EQ(help.townDateLabel()->geometry(), QRect(8, 40, 354, 14));
  }
  QApplication::setStyle(QStyleFactory::create(original));

  TForm2 help(kTitle);
  const QLabel* townDate = help.townDateLabel();
  EXPECT_TRUE(townDate->text().startsWith(QStringLiteral("Земля ")));
  EXPECT_TRUE(townDate->text().endsWith(QStringLiteral(" декабрь 2026")));
  help.show();
  // Waits until the window has been painted, so the grab holds the drawn text.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  const QImage picture = help.infoImage()->grab().toImage();
  const std::vector<int> columns = yellowColumns(picture, townDate->geometry());
  ASSERT_FALSE(columns.empty());
  const int spaceWidth = townDate->fontMetrics().horizontalAdvance(QLatin1Char(' '));
  // One label carries both parts, so its first yellow column must lie within a space and two
  // pixels of its left edge and its last yellow column within the same distance of its right edge.
  EXPECT_LE(columns.front(), townDate->x() + spaceWidth + 2);                // the place at the left end
  EXPECT_GE(columns.back(), townDate->geometry().right() - spaceWidth - 2);  // the date at the right end
  help.hide();
}

TEST(HelpWindow, TitleDefaultsToTheProgramsTitle) {
  const QString before = QGuiApplication::applicationDisplayName();
  // Restored right after construction, so the other tests see the usual name. The panel must still
  // show kTitle, so its default title does not come from the display name.
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Another name"));  // not what the panel shows
  TForm2 help;
  QGuiApplication::setApplicationDisplayName(before);
  EXPECT_EQ(help.titleLabel()->text(), kTitle);
}

TEST(HelpWindow, ClickingTheLinksHandsTheExactAddressesToTheDesktop) {
  UrlCatcher catcher;
  TForm2 help(kTitle);
  help.showHelp();
  QTest::mouseClick(help.siteLabel(), Qt::LeftButton);
  QTest::mouseClick(help.postLabel(), Qt::LeftButton);
  // Clicking the title must record nothing, so the count stays at 2.
  QTest::mouseClick(help.titleLabel(), Qt::LeftButton);  // not a link
  ASSERT_EQ(catcher.urls.size(), 2);
  // Both addresses are expected in lower case, with the title's two spaces encoded in the subject;
  // the decoded query at the end gives the title back unchanged.
  EXPECT_EQ(catcher.urls[0].toEncoded(), QByteArray("http://www.parloven.example.org"));
  EXPECT_EQ(catcher.urls[1].toEncoded(),
            QByteArray("mailto:author@parloven.example.org?subject=Parloven%20%20ver%201.4"));
  EXPECT_EQ(catcher.urls[1].toString(QUrl::FullyEncoded),
            QStringLiteral("mailto:author@parloven.example.org?subject=Parloven%20%20ver%201.4"));
  EXPECT_EQ(catcher.urls[1].query(QUrl::FullyDecoded), QStringLiteral("subject=Parloven  ver 1.4"));
}

// Scrolls the memo away from its top and returns the position. A large font
// makes sure the text needs scrolling whatever font the system supplies.
int scrollSomewhere(QPlainTextEdit* memo) {
  QFont large = memo->font();
  large.setPixelSize(30);
  memo->setFont(large);
  QApplication::processEvents();
  QScrollBar* bar = memo->verticalScrollBar();
  // EXPECT rather than ASSERT, because the helper returns a value. The position max / 2 + 1 lies
  // strictly inside the range (for a maximum of 40 it is 21), so a jump back to the top or to the
  // bottom would show.
  EXPECT_GT(bar->maximum(), 2) << "the help text should need scrolling";
  bar->setValue(bar->maximum() / 2 + 1);
  return bar->value();
}

TEST(HelpWindow, EscHidesFromAnyControlAndShowHelpKeepsScrollAndPlace) {
  TForm2 help(kTitle);
  help.showHelp();
  QApplication::processEvents();
  const int scrolled = scrollSomewhere(help.memo());
  const QPoint place(40, 50);
  help.move(place);

  // Keys other than Esc reach the memo.
  help.memo()->setFocus();
  const int before = help.memo()->verticalScrollBar()->value();
  QTest::keyClick(help.memo(), Qt::Key_PageUp);
  // A smaller value proves that PageUp reached the memo and was not taken by the window.
  EXPECT_LT(help.memo()->verticalScrollBar()->value(), before);
  // Puts back the position that PageUp changed, so that the comparisons in the loop use the same
  // value.
  help.memo()->verticalScrollBar()->setValue(scrolled);

  for (QWidget* target :
       std::initializer_list<QWidget*>{help.memo(), help.memo()->viewport(), help.siteLabel(), &help}) {
    ASSERT_TRUE(help.isVisible());
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible()) << target->metaObject()->className();
    help.showHelp();
    QApplication::processEvents();
    EXPECT_TRUE(help.isVisible());
    // After each hide, showHelp must restore both the scroll position and the place the window was
    // moved to.
    EXPECT_EQ(help.memo()->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(help.pos(), place);
  }
}

TEST(HelpWindow, FirstShowingIsCentredOnTheDesktop) {
  TForm2 help(kTitle);
  help.showHelp();
  QApplication::processEvents();
  const QRect desktop = help.screen()->availableGeometry();
  const QPoint offset = help.frameGeometry().center() - desktop.center();
  // A Manhattan length of up to 1 allows for halving odd sizes when centring.
  EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << "," << offset.y();
}

TEST(HelpWindow, CloseBoxHidesWithoutDestroying) {
  // Made on the heap and watched by a QPointer, so a deletion caused by close would show as null
  // instead of leaving a dangling pointer; the test deletes it itself at the end.
  auto* help = new TForm2(kTitle);
  QPointer<TForm2> alive(help);
  help->showHelp();
  QApplication::processEvents();
  const int scrolled = scrollSomewhere(help->memo());
  // close() returning true means the close was accepted, yet the object must survive with its
  // scroll position.
  EXPECT_TRUE(help->close());
  QApplication::processEvents();
  ASSERT_FALSE(alive.isNull());
  EXPECT_FALSE(help->isVisible());
  help->showHelp();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->memo()->verticalScrollBar()->value(), scrolled);
  delete help;
}

TEST(HelpWindow, ShowHelpBringsAnOpenWindowForward) {
  TForm2 help(kTitle);
  help.showHelp();
  help.showMinimized();
  // Called while minimised, it must restore the window as well as show it.
  help.showHelp();
  EXPECT_TRUE(help.isVisible());
  EXPECT_FALSE(help.isMinimized());
}

// Closes mainWindow from the event loop and runs the loop: its exit code, or
// 99 when the loop did not end (instead of hanging).
int runUntilClosed(QWidget& mainWindow) {
  // Queued, so close runs only after exec() has started the loop.
  QMetaObject::invokeMethod(&mainWindow, &QWidget::close, Qt::QueuedConnection);
  QTimer guard;
  guard.setSingleShot(true);
  // If the loop never ends, the guard quits it after five seconds with 99, so the test fails
  // instead of hanging.
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(5000);
  return QApplication::exec();
}

// The event loop ends when the main window closes, even while help is open.
TEST(HelpWindow, ClosingTheMainWindowEndsTheProgramWhileHelpIsShown) {
  // Relies on the loop ending when the last window closes. An exit code of 0 means that closing
  // the main window ended the loop while help was still shown, not that the guard fired.
  ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
  QWidget mainWindow;
  TForm2 help(kTitle);
  mainWindow.show();
  help.showHelp();
  EXPECT_EQ(runUntilClosed(mainWindow), 0);
}

// The same help window, once parented to the main window, must not keep it
// alive either.
TEST(HelpWindow, ChildOfTheMainWindowAlsoEndsWithIt) {
  QWidget mainWindow;
  // Owned by mainWindow and destroyed with it; isWindow shows that the parent does not embed it.
  auto* help = new TForm2(kTitle, &mainWindow);
  EXPECT_TRUE(help->isWindow());
  mainWindow.show();
  help->showHelp();
  EXPECT_EQ(runUntilClosed(mainWindow), 0);
}

TEST(HelpWindow, ShownOffscreenItLooksAsDesigned) {
  TForm2 help(kTitle);
  help.showHelp();
  QApplication::processEvents();
  const QImage picture = help.grab().toImage();
  // The panel image's rectangle in window coordinates, so that pixels can be looked up in the
  // grabbed picture.
  const QRect image(help.infoImage()->mapTo(&help, QPoint(0, 0)), help.infoImage()->size());
  // Gradient rows at the panel's left edge, clear of the labels.
  EXPECT_EQ(picture.pixelColor(image.left() + 1, image.top()), QColor(127, 1, 128));
  EXPECT_EQ(picture.pixelColor(image.left() + 1, image.top() + 71), QColor(2, 126, 128));
  // The memo below the panel: teal with yellow text on it.
  int yellow = 0;
  // Counts exact yellow pixels in a region below the panel; more than 200 shows that the memo's
  // text is drawn.
  for (int y = 100; y < 400; ++y)
    for (int x = 10; x < 300; ++x)
      if (picture.pixelColor(x, y) == QColor(255, 255, 0)) ++yellow;
  EXPECT_EQ(picture.pixelColor(help.memo()->x() + 4, 410), QColor(0, 128, 128));
  EXPECT_GT(yellow, 200);
  // The title is drawn in aqua over the gradient.
  int aqua = 0;
  // Rows 8 to 31 of the panel are where the title label lies, given its geometry of y 8 and height
  // 24.
  for (int y = image.top() + 8; y < image.top() + 32; ++y)
    for (int x = image.left(); x <= image.right(); ++x)
      if (picture.pixelColor(x, y) == QColor(0, 255, 255)) ++aqua;
  EXPECT_GT(aqua, 20);
}

}  // namespace
