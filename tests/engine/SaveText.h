#pragma once
// Texts for the save tests: a long text of lowercase letters, and the same
// text with a stretch of it changed.

#include <cstddef>
#include <string>

namespace enginetest {

// size lowercase letters, a different run for each seed.
inline std::string pattern(std::size_t size, char seed) {
  std::string text(size, ' ');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (seed + i * 7) % 26);
  return text;
}

// text with the bytes [at, at + count) changed (to capitals, which a pattern
// never holds, so every one of them differs).
inline std::string changedAt(std::string text, std::size_t at, std::size_t count) {
  for (std::size_t i = at; i < at + count && i < text.size(); ++i) text[i] = text[i] == 'X' ? 'Y' : 'X';
  return text;
}

}  // namespace enginetest
