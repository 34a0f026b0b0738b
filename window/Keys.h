#pragma once
// The keys and mouse buttons the windows' rules tell apart; a face maps its
// toolkit's events onto them.

namespace window {

enum class Key { Enter, Escape, Space, Other };  // Enter: the main key and the keypad's

struct Modifiers {
  bool shift = false, control = false, alt = false, meta = false;
  bool other = false;  // any other the toolkit reports (a keyboard group switch, say)
  bool any() const { return shift || control || alt || meta || other; }
};

enum class MouseButton { Left, Other };

}  // namespace window
