#include "app/Startup.h"

#include "ParlovenVersion.h"
#include "platform/Folders.h"
#include "ui/ErrorDisplay.h"
#include "ui/Fonts.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

namespace {

constexpr const char* kAppId = "org.parloven.Parloven";

// The icon of the icon theme; when the theme has none (a prefix outside the
// desktop's data folders, a build tree), the installed files next to the
// executable's bin folder: <prefix>/share/icons/hicolor/.../apps/<id>.png|svg.
QIcon programIcon() {
  const QString id = QString::fromLatin1(kAppId);
  QIcon icon = QIcon::fromTheme(id);
  if (!icon.isNull()) return icon;
  const QDir icons(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/icons/hicolor"));
  for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
    const QString png =
        icons.filePath(QString::fromLatin1(size) + QStringLiteral("/apps/") + id + QStringLiteral(".png"));
    if (QFileInfo::exists(png)) icon.addFile(png);
  }
  const QString svg = icons.filePath(QStringLiteral("scalable/apps/") + id + QStringLiteral(".svg"));
  if (icon.isNull() && QFileInfo::exists(svg)) icon.addFile(svg);
  return icon;
}

}  // namespace

ToolkitArguments::ToolkitArguments(int argc, char** argv)
    : name_(argc > 0 && argv && argv[0] ? argv[0] : "parloven") {
  argv_[0] = name_.data();
}

bool loadQtTranslation() { return loadQtTranslation(QLibraryInfo::path(QLibraryInfo::TranslationsPath)); }

bool loadQtTranslation(const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_ru"), folder) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

void prepareApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Parloven"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(parloven::kVersion));
  // The desktop entry and the icon that go with the windows.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  QGuiApplication::setWindowIcon(programIcon());
  loadQtTranslation();
  ui::loadDesignFonts();
}

int runWindows(const settings::SettingsLocation& settings, const std::function<void(QWidget&)>& whenShown) {
  TForm1 mainWindow(settings);
  TForm2 helpWindow;
  mainWindow.setHelpWindow(&helpWindow);
  mainWindow.show();
  if (whenShown) whenShown(mainWindow);
  return QCoreApplication::exec();
}

int runProgram(int argc, char** argv, const std::function<void(QWidget&)>& whenShown) {
  ToolkitArguments toolkit(argc, argv);
  ui::Application application(toolkit.argc(), toolkit.argv());
  prepareApplication();
  // Next to the executable, or in the user's configuration folder for an
  // installed copy (see settings/SettingsLocation.h). The executable's path
  // as the system gives it: the file system's bytes, UTF-8 on Windows.
  return runWindows(settings::settingsLocationForProgram(platform::executablePath()), whenShown);
}

}  // namespace app
