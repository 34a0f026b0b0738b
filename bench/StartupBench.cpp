// The program's start-up, for timing: the same sequence as the program
// (app/Startup), with the settings file given as the argument instead of the
// one next to the executable, printing the time and leaving at the first idle
// moment after the main window has been shown and painted (bench/QuitWhenIdle.h).
//
//   QT_QPA_PLATFORM=offscreen parloven_startup_bench SETTINGS_FILE
//
// The settings file is only read: the main window is never closed, so its
// settings are not saved.

#include "app/Startup.h"
#include "bench/QuitWhenIdle.h"
#include "ui/ErrorDisplay.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: parloven_startup_bench SETTINGS_FILE\n", stderr);
    return 2;
  }
  const std::string settingsPath = argv[1];
  ui::Application app(argc, argv);
  app::prepareApplication();
  return app::runWindows(settingsPath, [](QWidget& mainWindow) { new bench::QuitWhenIdle(mainWindow); });
}
