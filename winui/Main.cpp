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
#include <objbase.h>

#include <exception>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  // Version 6 of the common controls (the manifest asks for it), and COM
  // for handing the help window's links to the programs that open them.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  int exitCode = 1;
  try {
    // Next to the executable, or in the user's application-data folder when
    // that folder cannot be written (settings/SettingsLocation.h).
    TForm1 mainWindow(settings::settingsLocationForProgram(platform::executablePath()));
    TForm2 helpWindow;
    mainWindow.setHelpWindow(&helpWindow);
    mainWindow.onClosed = [] { PostQuitMessage(0); };
    mainWindow.show(showCommand);
    exitCode = winui::runMessageLoop();
  } catch (...) {
    winui::showError(std::current_exception());
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return exitCode;
}
