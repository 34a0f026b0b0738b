#pragma once
// Start-up timing: at the first moment the message loop is idle after the
// window has been painted for the first time ("shown and idle"), prints the
// wall-clock time (CLOCK_REALTIME, nanoseconds) as "idle_realtime_ns <n>" and
// leaves at once. The caller takes the time just before starting the process;
// the difference is the start-up. Leaving without closing the windows keeps
// the shutdown (which saves the settings) out of the measurement.

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bench {

class QuitWhenIdle : public QObject {
public:
  explicit QuitWhenIdle(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // aboutToBlock: the loop has nothing left to do and is about to wait.
      connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("idle_realtime_ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

private:
  bool painted_ = false;
};

}  // namespace bench
