// Parloven.exe: finds a text fragment in the text files of a folder and
// replaces it. Command-line arguments are ignored.

#include "platform/Folders.h"
#include "settings/SettingsLocation.h"
#include "winui/ErrorDisplay.h"
#include "winui/MessageLoop.h"
#include "winui/Unit1.h"
#include "winui/Unit2.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <memory>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  // Version 6 of the common controls (the manifest asks for it). COM, which
  // the help window's links need, is taken up when a link is opened
  // (winui/SystemSeams.cpp), not here: the main window comes up sooner.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  int exitCode = 1;
  try {
    // Next to the executable, or in the user's application-data folder when
    // that folder cannot be written (settings/SettingsLocation.h).
    TForm1 mainWindow(settings::settingsLocationForProgram(platform::executablePath()));
    // The help window is made when "Помощь" is first pressed.
    std::unique_ptr<TForm2> helpWindow;
    mainWindow.setHelpWindowMaker([&helpWindow] {
      helpWindow = std::make_unique<TForm2>();
      return helpWindow.get();
    });
    mainWindow.onClosed = [] { PostQuitMessage(0); };
    mainWindow.show(showCommand);
    exitCode = winui::runMessageLoop();
  } catch (...) {
    winui::showError(std::current_exception());
  }
  return exitCode;
}
