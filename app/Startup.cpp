#include "app/Startup.h"

#include "ui/ErrorDisplay.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QCoreApplication>

namespace app {

void prepareApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Parloven"));
  QCoreApplication::setApplicationVersion(QStringLiteral("1.4.0.0"));
  ui::setApplicationTitle(QStringLiteral("Parloven  ver 1.4"));
  ui::loadDesignFonts();
}

int runWindows(const settings::SettingsLocation& settings, const std::function<void(QWidget&)>& whenShown) {
  TForm1 mainWindow(settings);
  TForm2 helpWindow(ui::applicationTitle());
  mainWindow.setHelpWindow(&helpWindow);
  mainWindow.show();
  if (whenShown)
    whenShown(mainWindow);
  return QCoreApplication::exec();
}

} // namespace app
