// The program's own start-up (app::runProgram) with everything the command
// line could have changed printed once the main window is shown, one
// "name=value" line each; it then leaves at once, saving no settings.

#include "app/Startup.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

void print(const char* name, const QString& value) { std::printf("%s=%s\n", name, value.toUtf8().constData()); }

}  // namespace

int main(int argc, char** argv) {
  return app::runProgram(argc, argv, [](QWidget& mainWindow) {
    print("arguments", QCoreApplication::arguments().join(QLatin1Char('|')));
    print("platform", QGuiApplication::platformName());
    print("styleSheet", qApp->styleSheet());
    print("style", QApplication::style()->name());
    print("windowStyle", QString::fromLatin1(mainWindow.style()->metaObject()->className()));
    print("direction", QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("right-to-left")
                                                                             : QStringLiteral("left-to-right"));
    print("windowTitle", mainWindow.windowTitle());
    print("windowSize", QStringLiteral("%1x%2").arg(mainWindow.width()).arg(mainWindow.height()));
    const QScreen* screen = mainWindow.screen();
    print("pixelRatio", QString::number(screen ? screen->devicePixelRatio() : 0.0));
    std::fflush(stdout);
    std::_Exit(0);
  });
}
