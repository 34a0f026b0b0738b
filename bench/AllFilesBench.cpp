// The program's own all-files run, headless: the real main window (TForm1)
// over a folder, its questions answered Yes, and "Все файлы" clicked. Prints
// the time of the run itself (from the click until the handler returns: the
// checks, every file's job, the selection walking the list, the repaints and
// the final re-read of the folder).
//
//   QT_QPA_PLATFORM=offscreen parloven_allfiles_bench FOLDER FIND REPLACE [--ignore-case] [--mask MASK]
//
// FIND and REPLACE are taken as Windows-1251 bytes, as the fields hold them.
// The window's settings file is SETTINGS.ini in a fresh temporary folder (never
// written: the window is not closed). Output: "run_seconds <s>" and
// "files <listed count>" on stdout; non-zero exit when an error or
// information box came up.

#include "tests/support/qt/RecordingBoxes.h"
#include "ui/ErrorDisplay.h"
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: parloven_allfiles_bench FOLDER FIND REPLACE [--ignore-case] [--mask MASK]\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  const std::string find = argv[2];
  const std::string replacement = argv[3];
  bool ignoreCase = false;
  std::string mask = "*.*";
  for (int i = 4; i < argc; ++i) {
    if (std::strcmp(argv[i], "--ignore-case") == 0)
      ignoreCase = true;
    else if (std::strcmp(argv[i], "--mask") == 0 && i + 1 < argc)
      mask = argv[++i];
  }

  ui::Application app(argc, argv);
  testsupport::RecordingBoxes boxes(true);  // every question answered Yes
  QTemporaryDir settingsDir;
  TForm1 window((settingsDir.path() + QStringLiteral("/SETTINGS.ini")).toStdString());
  window.presenter().setFolder(folder);
  window.presenter().setMaskText(mask);
  window.presenter().setCaseChecked(!ignoreCase);
  window.presenter().setMultilineChecked(false);
  window.presenter().setEditFindText(find);
  window.presenter().setEditReplaceText(replacement);
  window.show();
  QCoreApplication::processEvents();

  const int listed = window.presenter().fileCount();
  const auto start = std::chrono::steady_clock::now();
  window.presenter().buttonClicked(window::ControlId::But_All);  // an error is shown, and counted by boxes
  const auto end = std::chrono::steady_clock::now();

  std::printf("run_seconds %.6f\nfiles %d\n", std::chrono::duration<double>(end - start).count(), listed);
  using Box = testsupport::RecordingBoxes::Box;
  return (boxes.count(Box::Error) || boxes.count(Box::Information)) ? 1 : 0;
}
