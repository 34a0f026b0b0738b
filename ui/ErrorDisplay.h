#pragma once
// The program's error display and its message boxes, the Qt way.
//
// What the error display shows, and when, is window/ErrorText.h's: the
// main window's presenter catches what its handlers throw and shows it
// through its face. The application object catches what any other handler
// throws, for every event it dispatches, and shows it the same way. Qt's
// widget libraries are built without exception support, so an error must
// not unwind through their code. The boxes go through a replaceable
// MessageBoxes object so that tests can record them instead of opening
// modal windows.

#include <QApplication>
#include <QString>

#include <exception>
#include <string_view>

class QWidget;

namespace ui {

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

// Shows an error message (bytes) through the error display, titled with the
// program's title (window::kTitle).
void showError(std::string_view message);
// Shows the exception in flight through the error display.
void showError(std::exception_ptr error);

// The application object: QApplication whose event dispatch shows what any
// handler throws instead of letting it end the program.
class Application : public QApplication {
  Q_OBJECT
public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ui
