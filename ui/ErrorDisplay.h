#pragma once
// The program's error display and its message boxes.
//
// Every event handler may throw: what a handler throws ends that handler and
// is shown in one box titled with the application title (error icon, one
// OK); the program then goes on. The application object does it for every
// event it dispatches. Qt's widget libraries are built without exception
// support, so an error must not unwind through their code: handlers that the
// widgets call from inside their own work (slots of their signals, our event
// overrides) are run through runHandler, which shows the error right there.
// The boxes go through a replaceable MessageBoxes object so that tests can
// record them instead of opening modal windows.

#include <QApplication>
#include <QString>

#include <exception>
#include <string>
#include <string_view>

class QWidget;

namespace ui {

// The application title ("Parloven  ver 1.4"), used as the error box's title.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// The text shown for an error message: the message, plus a period when its
// last byte (taken unsigned) is above that of the period (0x2E).
std::string errorDisplayText(std::string_view message);

// The message of an exception caught as std::exception_ptr ("Unknown error"
// for something that is not a std::exception).
std::string exceptionMessage(std::exception_ptr error);

class MessageBoxes {
public:
  virtual ~MessageBoxes() = default;
  // The error display: error icon, one OK.
  virtual void error(const QString& title, const QString& text) = 0;
  // Information prompt: information icon, one OK.
  virtual void information(QWidget* owner, const QString& title, const QString& text) = 0;
  // Question prompt: Yes and No, Yes the default, no cancel. True for Yes.
  virtual bool question(QWidget* owner, const QString& title, const QString& text) = 0;
};

// The boxes in use: the QMessageBox ones unless a test installed its own.
MessageBoxes& messageBoxes();
// Installs boxes (not owned); nullptr restores the QMessageBox ones.
void setMessageBoxes(MessageBoxes* boxes);

// Shows message through the error display (period rule applied here).
void showError(std::string_view message);
// Shows the exception in flight through the error display.
void showError(std::exception_ptr error);

// Runs handler; what it throws ends it and is shown by the error display.
template <typename Handler>
void runHandler(Handler&& handler) {
  try {
    handler();
  } catch (...) {
    showError(std::current_exception());
  }
}

// A slot that runs handler through runHandler, for connecting to a signal.
template <typename Handler>
auto guarded(Handler handler) {
  return [handler = std::move(handler)]() { runHandler(handler); };
}

// The application object: QApplication whose event dispatch shows what any
// handler throws instead of letting it end the program.
class Application : public QApplication {
  Q_OBJECT
public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ui
