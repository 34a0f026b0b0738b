/*
 * Shows error and prompt boxes through a replaceable MessageBoxes object, defaulting to
 * QMessageBox-based ones. showError turns a message or an exception into error-box text, titled
 * with the program's title. Application wraps every event dispatch so that an escaping exception
 * is shown in the error box and does not end the program.
 */
#include "ui/ErrorDisplay.h"

#include "ui/WidgetText.h"
#include "window/ErrorText.h"
#include "window/Texts.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

class QtMessageBoxes final : public MessageBoxes {
public:
  void error(const QString& title, const QString& text) override {
    // No owner is given, so the error box is not tied to any window.
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
  }
  void information(QWidget* owner, const QString& title, const QString& text) override {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, owner);
    box.exec();
  }
  bool question(QWidget* owner, const QString& title, const QString& text) override {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box (Esc, close box) can only mean No: there is no Cancel.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  }
};

QtMessageBoxes& qtBoxes() {
  // The default boxes live for the whole program and are built on first use.
  static QtMessageBoxes boxes;
  return boxes;
}

// A test's boxes, not owned here, and null while the Qt ones are in use.
MessageBoxes* installedBoxes = nullptr;

void showErrorText(const std::string& text) { messageBoxes().error(fromUtf8(window::kTitle), fromUtf8(text)); }

}  // namespace

MessageBoxes& messageBoxes() { return installedBoxes ? *installedBoxes : qtBoxes(); }
void setMessageBoxes(MessageBoxes* boxes) { installedBoxes = boxes; }

void showError(std::string_view message) { showErrorText(window::errorBoxText(message)); }

void showError(std::exception_ptr error) { showErrorText(window::errorBoxText(error)); }

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showError(std::current_exception());
    // After the error is shown the event counts as handled, and dispatch goes on.
    return true;
  }
}

}  // namespace ui
