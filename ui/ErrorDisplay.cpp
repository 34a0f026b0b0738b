#include "ui/ErrorDisplay.h"

#include "ui/WidgetText.h"

#include <QMessageBox>
#include <QPushButton>

#include <new>
#include <stdexcept>

namespace ui {

namespace {

QString& titleStore() {
  static QString title;
  return title;
}

class QtMessageBoxes final : public MessageBoxes {
public:
  void error(const QString& title, const QString& text) override {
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
  static QtMessageBoxes boxes;
  return boxes;
}

MessageBoxes* installedBoxes = nullptr;

}  // namespace

QString applicationTitle() { return titleStore(); }
void setApplicationTitle(const QString& title) { titleStore() = title; }

std::string errorDisplayText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    text.push_back('.');
  return text;
}

std::string exceptionMessage(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return "Out of memory";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}

MessageBoxes& messageBoxes() { return installedBoxes ? *installedBoxes : qtBoxes(); }
void setMessageBoxes(MessageBoxes* boxes) { installedBoxes = boxes; }

void showError(std::string_view message) {
  messageBoxes().error(applicationTitle(), fromMessageBytes(errorDisplayText(message)));
}

void showError(std::exception_ptr error) { showError(exceptionMessage(error)); }

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showError(std::current_exception());
    return true;
  }
}

}  // namespace ui
