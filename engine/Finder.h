#pragma once
// Looking for a pattern in a text.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::detail {

// Finds a pattern in a text, byte for byte or ignoring letter case.
// Candidates are picked by the pattern's first and last byte (with
// ignoreCase: every byte whose capital is that byte's capital) and then
// checked byte for byte.
class Finder {
public:
  Finder(std::string_view pattern, bool ignoreCase);

  // Leftmost occurrence that lies wholly inside [from, end), or nullptr.
  const char* find(const char* from, const char* end) const;
  // The leftmost matches inside [from, end), left to right and never
  // overlapping (each looked for after the end of the one before), at most
  // capacity of them, into out. Returns how many; fewer than capacity means
  // there are no more.
  std::size_t findMany(const char* from, const char* end, const char** out, std::size_t capacity) const;
  std::size_t size() const { return pattern_.size(); }

private:
  bool matchesAt(const char* p) const;
  // findMany with the vector filter 32 bytes at a time, where the processor
  // has AVX2, up to the last 32 + size() - 1 bytes; p is left where the
  // search goes on.
  std::size_t findManyWide(const char*& p, const char* end, const char** out, std::size_t capacity) const;

  std::string pattern_;  // in capitals when ignoreCase_
  bool ignoreCase_;
  const unsigned char* upper_;
  bool filter_ = false;  // first/last byte sets fit the vector filter
  unsigned char first_[2] = {0, 0};
  unsigned char last_[2] = {0, 0};
};

// Where find first occurs in text, or npos (always for an empty find).
std::size_t firstOccurrence(std::string_view text, std::string_view find, bool ignoreCase);

}  // namespace engine::detail
