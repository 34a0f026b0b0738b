// The error display: errors thrown by any event handler shown once by the
// application object while the program goes on, titled with the program's
// title. (What it shows: tests/window/TextsTest.cpp.)

#include "UiTestSupport.h"

#include "platform/IoError.h"
#include "ui/ErrorDisplay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

namespace {

using uitest::RecordingBoxes;

// An object whose event handler throws what it is told to.
class ThrowingObject : public QObject {
public:
  // Each test sets thrower before sending an event; the handler counts the event first, so handled
  // still goes up when the call then throws.
  std::function<void()> thrower;
  int handled = 0;
  bool event(QEvent* e) override {
    // Only QEvent::User events reach the thrower; every other event goes to the base handler, so
    // Qt's own events to this object do not throw.
    if (e->type() == QEvent::User) {
      ++handled;
      thrower();
      return true;
    }
    return QObject::event(e);
  }
};

TEST(ErrorDisplay, ErrorFromAnyHandlerIsShownOnceAndTheProgramGoesOn) {
  uitest::ensureApplication();
  RecordingBoxes boxes;
  ThrowingObject object;
  // IoError is built from an errno value; the display turns ENOENT into the text checked below.
  object.thrower = [] { throw platform::IoError(ENOENT); };

  QEvent first(QEvent::User);
  // The two events go out one after the other with nothing reset between them, so the second box
  // shows that the display still works after it has already shown one error.
  QCoreApplication::sendEvent(&object, &first);
  object.thrower = [] { throw std::runtime_error("Cannot create file /tmp/x.txt"); };
  QEvent second(QEvent::User);
  QCoreApplication::sendEvent(&object, &second);

  // A count of 2 shows that the second event was delivered after the first handler threw, so the
  // program went on.
  EXPECT_EQ(object.handled, 2);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].kind, RecordingBoxes::Box::Error);
  EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Parloven  ver 1.4"));
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("File not found."));
  // The thrown text has no full stop and the shown text ends in one, so the display adds it.
  EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("Cannot create file /tmp/x.txt."));
}

TEST(ErrorDisplay, SomethingThatIsNoStdExceptionIsShownToo) {
  uitest::ensureApplication();
  RecordingBoxes boxes;
  ThrowingObject object;
  // An int has no what() text, so the display falls back to a fixed message.
  object.thrower = [] { throw 42; };
  QEvent e(QEvent::User);
  QCoreApplication::sendEvent(&object, &e);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Unknown error."));
}

TEST(ErrorDisplay, ErrorFromAClickedButtonLeavesTheButtonUsable) {
  uitest::ensureApplication();
  RecordingBoxes boxes;
  QPushButton button(QStringLiteral("Go"));
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    ++clicks;
    throw std::runtime_error("Unable to write to /tmp/Parloven.ini");
  });
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  // The second click shows that the button still reacts after its slot threw; isDown below shows
  // that the press was released.
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("Unable to write to /tmp/Parloven.ini."));
  EXPECT_FALSE(button.isDown());
}

TEST(ErrorDisplay, MessageBytesAreShownAsUtf8OrElseAsWindows1251) {
  uitest::ensureApplication();
  RecordingBoxes boxes;
  // The same name is passed in two encodings and both must show the same text, so bytes that are
  // not valid UTF-8 are read as Windows-1251.
  ui::showError("Cannot open file /tmp/\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0");  // UTF-8 "Папка"
  ui::showError("Cannot open file /tmp/\xCF\xE0\xEF\xEA\xE0");                      // Windows-1251 "Папка"
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Cannot open file /tmp/Папка."));
  EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("Cannot open file /tmp/Папка."));
}

}  // namespace
