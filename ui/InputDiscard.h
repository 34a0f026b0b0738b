#pragma once
// Throws away user input made while a run works (window::MainView::holdInput,
// for both runs). A run processes no input
// (the all-files run only lets the window repaint), so the clicks, keys and
// wheel turns made meanwhile wait in the window system's queue; without this
// they would all be delivered the moment the run ends, and a click on a run
// button made during a run would start the run again.

#include <QObject>

namespace ui {

class InputDiscard : public QObject {
  Q_OBJECT
public:
  // From now on, input to any window of the program is thrown away.
  InputDiscard();
  // Stops throwing input away (call drain() first to take what is queued).
  ~InputDiscard() override;

  // Takes in and throws away everything the window system holds for the
  // program so far: what the display server (X, Wayland) has sent, what the
  // toolkit has queued.
  // Other events (paints, timers, window-manager requests) are handled as
  // the event loop would.
  void drain();

  // The kinds of event that count as input: mouse buttons, keys, wheel,
  // touch and tablet presses, and what the toolkit makes of them (shortcuts,
  // context menus).
  static bool isInput(const QEvent* event);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ui
