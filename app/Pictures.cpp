// Renders Parloven's windows to PNG files without a display:
//   parloven_pictures <out-folder> [--scale N]
// writes main.png (single-line mode, a sample folder), main-multiline.png,
// main-resized.png (800 x 500 client) and help.png, then main-dark.png and
// help-dark.png under a dark theme's palette. --scale N draws everything at
// a device pixel ratio of N (QT_SCALE_FACTOR) and puts "-scaleN" before
// each file's ".png".

#include "app/Startup.h"
#include "ui/Appearance.h"
#include "ui/ErrorDisplay.h"
#include "ui/Memo.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "window/MainDesign.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

bool save(QWidget& window, const QString& folder, const QString& name) {
  QCoreApplication::processEvents();
  const QString path = QDir(folder).filePath(name);
  if (!window.grab().save(path, "PNG")) {
    std::fprintf(stderr, "parloven_pictures: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

void touch(const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write("text\r\n");
}

// The main window over the sample folder, in both modes and resized, then
// the help window; names end in suffix.
bool drawWindows(const QString& folder, const QString& settings, const QString& out, const QString& suffix,
                 bool allViews) {
  auto name = [&](const char* base) { return QString::fromLatin1(base) + suffix + QStringLiteral(".png"); };
  bool ok = true;
  {
    TForm1 window(QFile::encodeName(settings).toStdString());
    window.presenter().setFolder(QFile::encodeName(folder).toStdString());
    window.presenter().setMaskText("*.txt");
    window.Edit_Find->setText(QStringLiteral("старый текст"));
    window.Edit_Replace->setText(QStringLiteral("новый текст"));
    window.presenter().setSelectedIndex(1);
    window.show();
    window.resize(window::kDesignedClient.width, window::kDesignedClient.height);
    ok = save(window, out, name("main")) && ok;

    if (allViews) {
      window.CBox_Multiline->setChecked(true);
      window.Memo_Find->setText(QStringLiteral("первая строка\r\nвторая строка"));
      window.Memo_Replace->setText(QStringLiteral("одна строка"));
      ok = save(window, out, name("main-multiline")) && ok;

      window.resize(800, 500);
      ok = save(window, out, name("main-resized")) && ok;
    }
    window.hide();  // no close: the temporary settings need not be written
  }
  {
    TForm2 help;
    help.showHelp();
    ok = save(help, out, name("help")) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QString scale;
  if (argc == 4 && std::strcmp(argv[2], "--scale") == 0) {
    scale = QString::fromLatin1(argv[3]);
    bool number = false;
    if (scale.toDouble(&number) <= 0 || !number) {
      std::fprintf(stderr, "parloven_pictures: --scale takes a positive number\n");
      return 2;
    }
    qputenv("QT_SCALE_FACTOR", argv[3]);
  } else if (argc != 2) {
    std::fprintf(stderr, "usage: parloven_pictures <out-folder> [--scale N]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  ui::Application app(argc, argv);
  app::prepareApplication();  // as the program starts

  const QString out = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "parloven_pictures: cannot create %s\n", argv[1]);
    return 1;
  }

  // A sample folder: a few texts and two subfolders.
  QTemporaryDir temp;
  if (!temp.isValid()) {
    std::fprintf(stderr, "parloven_pictures: no temporary folder\n");
    return 1;
  }
  const QString sample = QDir(temp.path()).filePath(QStringLiteral("Тексты"));
  QDir().mkpath(QDir(sample).filePath(QStringLiteral("Архив")));
  QDir().mkpath(QDir(sample).filePath(QStringLiteral("docs")));
  for (const char* name : {"readme.txt", "Письмо.txt", "notes.txt", "Отчёт 2024.txt", "list.csv", "plan.txt"})
    touch(QDir(sample).filePath(QString::fromUtf8(name)));
  const QString settings = QDir(temp.path()).filePath(QStringLiteral("Parloven.ini"));

  const QString suffix = scale.isEmpty() ? QString() : QStringLiteral("-scale") + scale;
  bool ok = drawWindows(sample, settings, out, suffix, true);
  QApplication::setPalette(ui::darkThemePalette());
  ok = drawWindows(sample, settings, out, QStringLiteral("-dark") + suffix, false) && ok;
  return ok ? 0 : 1;
}
