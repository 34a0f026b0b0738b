#pragma once
// Shared pieces of the widget tests: the application object, recorded
// message boxes and a main window over a temporary settings folder.

#include "tests/support/TempFolder.h"
#include "tests/support/qt/RecordingBoxes.h"
#include "ui/ErrorDisplay.h"
#include "ui/Unit1.h"

#include <QString>

#include <memory>
#include <string>

#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace uitest {

// The one application object of the test program (created on first use).
void ensureApplication();

// The recorded message boxes of every widget test.
using RecordingBoxes = testsupport::RecordingBoxes;

// The main window over a temporary settings path; w() is the window.
struct WindowFixture {
  WindowFixture();
  TForm1& w() { return *window; }
  testsupport::TempFolder settingsDir;
  std::string settingsPath;
  std::unique_ptr<TForm1> window;
};

}  // namespace uitest
