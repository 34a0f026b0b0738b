#pragma once
// Shared pieces of the Windows face's tests: the boxes, addresses and beeps
// recorded instead of shown, opened and sounded; the main window over a
// temporary settings file; input posted to the thread's queue as the
// system posts real input, and the message loop that takes it.

#include "tests/support/TempFolder.h"
#include "window/MainDesign.h"
#include "winui/SystemSeams.h"
#include "winui/Unit1.h"

#include <windows.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace winuitest {

// For its lifetime, the boxes are recorded (a question answered from
// answers, an unscripted one failing the test), the addresses collected and
// the beeps counted. Outside it, any box fails the test.
struct RecordedSeams {
  RecordedSeams();
  ~RecordedSeams();
  RecordedSeams(const RecordedSeams&) = delete;
  RecordedSeams& operator=(const RecordedSeams&) = delete;

  struct Box {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT flags;
  };
  std::vector<Box> boxes;
  std::deque<int> answers;  // IDYES or IDNO, in order
  std::vector<std::wstring> addresses;
  int beeps = 0;
};

// The main window over a temporary settings path, shown; w() is the window,
// c(id) its control of that id.
struct WindowFixture {
  WindowFixture();
  TForm1& w() { return *window; }
  HWND c(window::ControlId id) { return w().control(id); }
  testsupport::TempFolder settingsDir;
  std::string settingsPath;
  std::unique_ptr<TForm1> window;
};

// Dispatches everything queued, as the program's loop would.
void pump();

// Input as the system posts it: a left click at the middle of a control, a
// double click at a point of its client area, a key pressed and let go.
void postClick(HWND control);
void postDoubleClick(HWND control, POINT at);
void postKey(HWND target, UINT key);

// Holds Shift (for GetKeyState) for its lifetime.
struct HeldShift {
  HeldShift();
  ~HeldShift();
};

// A control's place in its parent's client area.
RECT placeInParent(HWND control);

// The caption of the control as the design gives it, UTF-16.
std::wstring designedCaption(window::ControlId id);

}  // namespace winuitest
