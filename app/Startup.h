#pragma once
// The program's start-up sequence, shared by the program and the start-up
// benchmark: the application's identity and fonts, then the main window with
// its settings, the help window, and the message loop.

#include "settings/SettingsLocation.h"

#include <functional>
#include <string>

class QString;
class QWidget;

namespace app {

// The command line as the toolkit is given it: the program's own name alone.
// The program reads no arguments, and none may act through the toolkit
// either (Qt's -style, -stylesheet, -reverse, -platform, -platformpluginpath,
// -qwindowgeometry and the like). Environment variables are not affected.
// Must outlive the application object made from it.
class ToolkitArguments {
public:
  ToolkitArguments(int argc, char** argv);
  ToolkitArguments(const ToolkitArguments&) = delete;
  ToolkitArguments& operator=(const ToolkitArguments&) = delete;

  int& argc() { return argc_; }
  char** argv() { return argv_; }

private:
  std::string name_;
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
};

// Names the application, sets the desktop entry's name and the window icon,
// loads Qt's Russian texts and the design fonts. Call once, right after the
// application object is created.
void prepareApplication();

// Installs Qt's own Russian texts (qtbase_ru from Qt's translations folder:
// the boxes' "Да", "Нет", "OK", the fields' context menus), so that they
// match the Russian window. False when the translation is not installed
// (Debian package qt6-translations-l10n): Qt's English texts stay then.
bool loadQtTranslation();
// The same from the given folder.
bool loadQtTranslation(const QString& folder);

// Creates the main window (which loads its settings from settings), then
// the help window, shows the main window and runs the message loop until the
// main window closes; returns the loop's exit code. whenShown, when given, is
// called with the main window right after it is shown, before the loop runs.
// settings is the file's place (settings::settingsLocationForProgram in the
// program; a plain path will do).
int runWindows(const settings::SettingsLocation& settings, const std::function<void(QWidget&)>& whenShown = {});

// The whole program from its command line: the application object (given the
// program's name alone), prepareApplication, and runWindows with the settings
// file's place for this executable; returns the exit code.
int runProgram(int argc, char** argv, const std::function<void(QWidget&)>& whenShown = {});

}  // namespace app
