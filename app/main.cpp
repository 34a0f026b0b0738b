// Parloven: finds a text fragment in the text files of a folder and replaces it.
// Command-line arguments are ignored.

#include "ui/ErrorDisplay.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

int main(int argc, char** argv) {
  ui::Application app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Parloven"));
  QCoreApplication::setApplicationVersion(QStringLiteral("1.4.0.0"));
  ui::setApplicationTitle(QStringLiteral("Parloven  ver 1.4"));
  ui::loadDesignFonts();

  // The settings live next to the executable.
  const QString settingsPath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Parloven.ini"));
  TForm1 mainWindow(QFile::encodeName(settingsPath).toStdString());
  TForm2 helpWindow(ui::applicationTitle());
  mainWindow.setHelpWindow(&helpWindow);
  mainWindow.show();
  return app.exec();
}
