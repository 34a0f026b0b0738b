/*
 * Stands in for the program's message boxes, address opening and beep: outside a RecordedSeams
 * every box or address adds a test failure, inside one they are recorded and questions answered
 * from its script. WindowFixture makes and shows the main window over a temporary settings file
 * and waits until it is active. The post helpers put mouse and key messages on the thread's queue
 * in the order the system would, and pump() dispatches them through the program's own loop.
 */
#include "WinuiTestSupport.h"

#include "platform/WideText.h"
#include "winui/MessageLoop.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace winuitest {

namespace {

// Installed once at set-up and again as each RecordedSeams ends, so its lambdas, which capture the
// recorder, never outlive it; the box still returns IDOK so the code under test goes on.
void failOnBox() {
  winui::seams().messageBox = [](HWND, const std::wstring& text, const std::wstring& caption, UINT) {
    ADD_FAILURE() << "unexpected box \"" << platform::fromWide(caption) << "\": " << platform::fromWide(text);
    return IDOK;
  };
  winui::seams().openAddress = [](const std::wstring& address) {
    ADD_FAILURE() << "unexpected address opened: " << platform::fromWide(address);
  };
  winui::seams().beep = [] {};
}

// The test program's set-up: the common controls as the program has them,
// and no box ever waiting for a click that never comes.
class Environment : public ::testing::Environment {
public:
  void SetUp() override {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    failOnBox();
  }
};

// Registered during static initialisation, before main runs the tests; gtest takes ownership of
// the environment.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

RecordedSeams::RecordedSeams() {
  winui::seams().messageBox = [this](HWND owner, const std::wstring& text, const std::wstring& caption,
                                     UINT flags) {
    boxes.push_back(Box{owner, text, caption, flags});
    // Only Yes/No boxes take an answer: MB_OK | MB_ICONINFORMATION gives IDOK and leaves answers
    // untouched.
    if ((flags & MB_TYPEMASK) != MB_YESNO) return IDOK;
    // A question with no scripted answer fails the test and gets IDNO.
    if (answers.empty()) {
      ADD_FAILURE() << "unscripted question: " << platform::fromWide(text);
      return IDNO;
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  };
  winui::seams().openAddress = [this](const std::wstring& address) { addresses.push_back(address); };
  winui::seams().beep = [this] { ++beeps; };
}

RecordedSeams::~RecordedSeams() { failOnBox(); }

WindowFixture::WindowFixture() : settingsPath(settingsDir.at("Parloven.ini")) {
  window = std::make_unique<TForm1>(settingsPath);
  window->show();
  pump();
  // Wine activates a window it shows through its server, and on a busy
  // machine the activation (which puts the focus back where it was) can come
  // after the first pump: the tests start from an active window.
  for (int waited = 0; GetActiveWindow() != window->handle() && waited < 2000; waited += 10) {
    // With no handles, this sleeps up to 10 ms or until input arrives; the whole wait is capped at
    // 2000 ms.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    pump();
  }
}

void pump() { winui::pumpMessages(); }

void postClick(HWND control) {
  RECT r;
  GetClientRect(control, &r);
  // The client rectangle starts at 0,0, so an 80×24 control is clicked at (40,12).
  const LPARAM at = MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2);
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(control, WM_LBUTTONUP, 0, at);
}

void postDoubleClick(HWND control, POINT at) {
  const LPARAM where = MAKELPARAM(at.x, at.y);
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
  PostMessageW(control, WM_LBUTTONUP, 0, where);
  PostMessageW(control, WM_LBUTTONDBLCLK, MK_LBUTTON, where);
  PostMessageW(control, WM_LBUTTONUP, 0, where);
}

void postKey(HWND target, UINT key) {
  const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
  // Repeat count 1 in the low bits and the scan code from bit 16; the key-up also sets bits 30 and
  // 31, previous state down and releasing.
  PostMessageW(target, WM_KEYDOWN, key, 1 | (static_cast<LPARAM>(scan) << 16));
  PostMessageW(target, WM_KEYUP, key, 1 | (static_cast<LPARAM>(scan) << 16) | (3LL << 30));
}

HeldShift::HeldShift() {
  BYTE keys[256];
  GetKeyboardState(keys);
  // The 0x80 bit marks the key as down for GetKeyState on this thread only; no input is sent.
  keys[VK_SHIFT] = keys[VK_LSHIFT] = 0x80;
  SetKeyboardState(keys);
}

HeldShift::~HeldShift() {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_SHIFT] = keys[VK_LSHIFT] = 0;
  SetKeyboardState(keys);
}

RECT placeInParent(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  // Two points, so both corners go from screen to parent client coordinates.
  MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::wstring designedCaption(window::ControlId id) { return platform::toWide(window::controlDesign(id).caption); }

}  // namespace winuitest
