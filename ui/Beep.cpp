/*
 * Sounds the platform beep unless a replacement is held in the function-local static, which
 * setBeep swaps in, returning the previous one.
 */
#include "ui/Beep.h"

#include <QApplication>

#include <utility>

namespace ui {
namespace {

std::function<void()>& installed() {
  static std::function<void()> f;
  return f;
}

}  // namespace

void beep() {
  if (installed())
    installed()();
  else
    QApplication::beep();
}

std::function<void()> setBeep(std::function<void()> beep) { return std::exchange(installed(), std::move(beep)); }

}  // namespace ui
