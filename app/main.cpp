// Parloven: finds a text fragment in the text files of a folder and replaces it.
// Command-line arguments are ignored.

#include "app/Startup.h"
#include "settings/SettingsLocation.h"
#include "ui/ErrorDisplay.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char** argv) {
  ui::Application app(argc, argv);
  app::prepareApplication();

  // Next to the executable, or in the user's configuration folder for an
  // installed copy (see settings/SettingsLocation.h).
  const QByteArray executable = QFile::encodeName(QCoreApplication::applicationFilePath());
  return app::runWindows(settings::settingsLocationForProgram(executable.toStdString()));
}
