#pragma once
// ASCII letter case: the one rule for names that match ignoring the case of
// A to Z only (profile sections and keys, web and mail addresses), and the
// fast path of the full folding of file names.

#include <string>
#include <string_view>

namespace platform {

// A to Z become a to z; every other character stays as it is.
constexpr char32_t asciiLower(char32_t c) { return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c; }
constexpr char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// a to z become A to Z; every other character stays as it is.
constexpr char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A to Z or a to z.
constexpr bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// text with A to Z lower-cased, every other byte kept (UTF-8 stays UTF-8).
inline std::string asciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = asciiLower(c);
  return lower;
}

}  // namespace platform
