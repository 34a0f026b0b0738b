// Parloven: finds a text fragment in the text files of a folder and replaces it.
// Command-line arguments are ignored.

#include "app/Startup.h"
#include "ui/ErrorDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

int main(int argc, char** argv) {
  ui::Application app(argc, argv);
  app::prepareApplication();

  // The settings live next to the executable.
  const QString settingsPath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Parloven.ini"));
  return app::runWindows(QFile::encodeName(settingsPath).toStdString());
}
