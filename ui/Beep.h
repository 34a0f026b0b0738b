#pragma once
// The warning beep of the platform, behind a seam tests can observe.

#include <functional>

namespace ui {

// Sounds the warning beep (QApplication::beep unless a test installed its own).
void beep();

// Installs what beep() does instead; an empty function restores the
// platform's beep. Returns what was installed before.
std::function<void()> setBeep(std::function<void()> beep);

}  // namespace ui
