#include "winui/InputDiscard.h"

#include <windows.h>

namespace winui {

namespace {

struct Range {
  UINT first, last;
};

// The messages that carry input, client and non-client: keys (with the
// characters made of them), mouse buttons and moves, wheels, touch and pen,
// and what input methods send.
constexpr Range kInput[] = {
    {WM_KEYFIRST, WM_KEYLAST},
    {WM_MOUSEFIRST, WM_MOUSELAST},
    {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK},
    {0x02A0 /* WM_NCMOUSEHOVER */, 0x02A3 /* WM_MOUSELEAVE */},
    {0x0240 /* WM_TOUCH */, 0x0240},
    {0x0245 /* WM_POINTERUPDATE */, 0x024F /* WM_POINTERHWHEEL */},
    {WM_IME_STARTCOMPOSITION, WM_IME_KEYLAST},
    {WM_IME_CHAR, WM_IME_CHAR},
    {WM_IME_KEYDOWN, WM_IME_KEYUP},
};

}  // namespace

int discardQueuedInput() {
  int discarded = 0;
  MSG message;
  for (const Range& range : kInput) {
    while (PeekMessageW(&message, nullptr, range.first, range.last, PM_REMOVE | PM_NOYIELD)) ++discarded;
  }
  return discarded;
}

}  // namespace winui
