// Parloven: finds a text fragment in the text files of a folder and replaces it.
// Command-line arguments are ignored.

#include "app/Startup.h"
#include "settings/SettingsLocation.h"
#include "ui/ErrorDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>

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
    const QString png = icons.filePath(QString::fromLatin1(size) + QStringLiteral("/apps/") + id + QStringLiteral(".png"));
    if (QFileInfo::exists(png)) icon.addFile(png);
  }
  const QString svg = icons.filePath(QStringLiteral("scalable/apps/") + id + QStringLiteral(".svg"));
  if (icon.isNull() && QFileInfo::exists(svg)) icon.addFile(svg);
  return icon;
}

} // namespace

int main(int argc, char** argv) {
  ui::Application app(argc, argv);
  app::prepareApplication();
  // The desktop entry and the icon that go with the windows.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  QGuiApplication::setWindowIcon(programIcon());

  // Next to the executable, or in the user's configuration folder for an
  // installed copy (see settings/SettingsLocation.h).
  const QByteArray executable = QFile::encodeName(QCoreApplication::applicationFilePath());
  return app::runWindows(settings::settingsLocationForProgram(executable.toStdString()));
}
