// Listing a folder in the program's main window, headless: the time from
// setting the folder (as the folder list does when a folder is opened) or the
// mask (as typing into the mask field does) until the file list holds every
// name and has been painted.
//
//   QT_QPA_PLATFORM=offscreen parloven_listing_bench FOLDER                 (set the folder)
//   QT_QPA_PLATFORM=offscreen parloven_listing_bench FOLDER --mask MASK     (folder first with
//                                     a mask that lists nothing, then time setting MASK)
//
// Run it from a small folder: the window lists the current folder when it is
// created. Output: "shown_seconds <s>" (until the list holds every name and
// has been painted) and "files <count>".

#include "tests/support/qt/RecordingBoxes.h"
#include "ui/ErrorDisplay.h"
#include "ui/FileListBox.h"
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Notes the first paint of a widget.
class PaintSeen : public QObject {
public:
  explicit PaintSeen(QWidget& widget) { widget.installEventFilter(this); }
  bool seen = false;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen = true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// The measured part: setting the folder or the mask until the list has been
// painted. A function of its own so that callgrind can count its
// instructions alone (--toggle-collect=timedListing*).
[[gnu::noinline]] void timedListing(TForm1& window, const std::string& folder, const char* mask) {
  if (mask != nullptr)
    window.presenter().setMaskText(mask);
  else
    window.presenter().setFolder(folder);
  // The list lays its items out and paints them from the event loop.
  PaintSeen painted(*window.FLBox->viewport());
  while (!painted.seen) QCoreApplication::processEvents();
}

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--mask") == 0)) {
    std::fputs("usage: parloven_listing_bench FOLDER [--mask MASK]\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  const bool byMask = argc == 4;

  ui::Application app(argc, argv);
  testsupport::RecordingBoxes boxes(true);  // every question answered Yes
  QTemporaryDir settingsDir;
  TForm1 window((settingsDir.path() + QStringLiteral("/SETTINGS.ini")).toStdString());
  if (byMask) {
    window.presenter().setMaskText("|");  // a name cannot hold it: nothing is listed
    window.presenter().setFolder(folder);
  }
  window.show();
  QCoreApplication::processEvents();

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  timedListing(window, folder, byMask ? argv[3] : nullptr);
  const auto shown = Clock::now();

  std::printf("shown_seconds %.6f\nfiles %d\n", std::chrono::duration<double>(shown - start).count(),
              window.presenter().fileCount());
  return boxes.count(testsupport::RecordingBoxes::Box::Error) ? 1 : 0;
}
