#include "UiTestSupport.h"

#include "ui/Fonts.h"

#include <gtest/gtest.h>

namespace uitest {

namespace {

// In place whenever no test records the boxes: a box nobody expected fails
// the test instead of waiting for a click that never comes.
class UnexpectedBoxes : public ui::MessageBoxes {
public:
  void error(const QString& title, const QString& text) override { fail("error", title, text); }
  void information(QWidget*, const QString& title, const QString& text) override {
    fail("information", title, text);
  }
  bool question(QWidget*, const QString& title, const QString& text) override {
    fail("question", title, text);
    return false;
  }

private:
  static void fail(const char* kind, const QString& title, const QString& text) {
    ADD_FAILURE() << "unexpected " << kind << " box \"" << title.toStdString() << "\": " << text.toStdString();
  }
};

}  // namespace

void ensureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "parloven_ui_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: tearing Qt down among the other static objects at exit
  // is not safe.
  new ui::Application(argc, argv);
  ui::loadDesignFonts();
  static UnexpectedBoxes unexpected;
  ui::setMessageBoxes(&unexpected);
}

WindowFixture::WindowFixture() : settingsPath(settingsDir.at("Parloven.ini")) {
  ensureApplication();
  window = std::make_unique<TForm1>(settingsPath);
}

}  // namespace uitest
