// The smallest Qt Widgets program that shows a window: one empty QWidget.
// Leaves at the first idle moment after the window has been painted, like
// parloven_startup_bench, so that the two start-ups can be timed side by side.
//
//   minimal_qt_window            the empty window
//   minimal_qt_window --label    the window holding one line of text (shows
//                                what drawing any text adds: the font set-up)

#include "bench/QuitWhenIdle.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(592, 373);
  if (argc > 1 && std::strcmp(argv[1], "--label") == 0) new QLabel(QStringLiteral("Text"), &window);
  window.show();
  new bench::QuitWhenIdle(window);
  return QApplication::exec();
}
