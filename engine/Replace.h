#pragma once
// Plain substring replacement over Windows-1251 texts.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

struct ReplaceFlags {
  bool replaceAll = false;
  bool ignoreCase = false;
};

// The text with every byte mapped to its Windows-1251 capital; same length.
std::string upper(std::string_view text);

// 1-based position of the leftmost occurrence of pattern in text, or 0
// (also when either is empty).
std::size_t findPosition(std::string_view pattern, std::string_view text);

// Replaces the first, or with replaceAll every, occurrence of find, left to
// right, never overlapping and never searching inserted text again.
std::string replace(std::string_view source, std::string_view find, std::string_view replacement,
                    ReplaceFlags flags);

// The replacement's inner steps, shared with the one-file job.
namespace detail {

// Where matches were found. Grows in blocks and never moves what it holds:
// a text of many megabytes has a match on nearly every line.
using Positions = std::deque<std::size_t>;

// Replaces the first (or, with replaceAll, every) occurrence of find in source.
// Returns false, leaving out as it was and doing no further work, when there
// is no occurrence at all. searchFrom: find is known not to occur before it.
bool replaceInto(std::string& out, std::string_view source, std::string_view find, std::string_view replacement,
                 ReplaceFlags flags, std::size_t searchFrom = 0);

// Replaces every occurrence of find from searchFrom on (find is known not to
// occur before it) in text itself, with a replacement no longer than find.
// hits receives where each occurrence was in the text as it was before, and
// matched (when given) the bytes each one replaced. Returns false, leaving
// text as it was, when there is no occurrence.
bool replaceInPlace(std::string& text, std::string_view find, std::string_view replacement, bool ignoreCase,
                    std::size_t searchFrom, Positions& hits, std::string* matched);

}  // namespace detail
}  // namespace engine
