#pragma once
// The error display of the Windows face: what an event handler throws ends
// that handler and is shown in one box titled with the program's title,
// with the error icon and one OK button, and the program goes on (what it
// shows: window/ErrorText.h). The window procedures run every handler
// through guarded(): an exception must never unwind through Windows' own
// code, which called them.

#include <windows.h>

#include <exception>
#include <string>
#include <utility>

namespace winui {

// Shows an error box titled title with text (both UTF-8) over every window
// of the program (task-modal, no owner).
void showErrorText(const std::string& title, const std::string& text);
// Shows error as the error display shows it.
void showError(std::exception_ptr error);

// Runs handler and gives what it returns; what it throws is shown, and then
// fallback is given.
template <typename Handler>
LRESULT guarded(Handler&& handler, LRESULT fallback = 0) noexcept {
  try {
    return std::forward<Handler>(handler)();
  } catch (...) {
    try {
      showError(std::current_exception());
    } catch (...) {  // not even the box could be shown: the program goes on
    }
    return fallback;
  }
}

}  // namespace winui
