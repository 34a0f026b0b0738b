/*
 * Finds a byte pattern in a range of bytes, either exactly or ignoring case through the
 * Windows-1251 capital table. The constructor stores the pattern, in capitals when ignoring case,
 * and picks up to two candidate bytes each for its first and last byte. With those, find and
 * findMany test 16 or 32 starts at once by their first and last bytes, then confirm each candidate
 * with matchesAt. When the filter is off, a byte-by-byte scan is used instead. firstOccurrence
 * wraps find for a string_view.
 */
#include "engine/Finder.h"

#include "engine/ProcessorFeatures.h"
#include "platform/CodePage1251.h"

#include <cstring>

namespace engine::detail {
namespace {

// Fills set with every byte whose capital is `capital`; false when more than
// two bytes share it (the vector filter compares with two bytes at most).
bool bytesWithCapital(const unsigned char* upper, unsigned char capital, unsigned char (&set)[2]) {
  int count = 0;
  for (int b = 0; b < 256; ++b) {
    if (upper[b] != capital) continue;
    if (count == 2) return false;
    set[count++] = static_cast<unsigned char>(b);
  }
  // With only one such byte, both slots hold it, so comparing against either slot gives the same
  // answer.
  if (count == 1) set[1] = set[0];
  // When no byte has that capital, this returns false and the constructor leaves the vector filter
  // off.
  return count > 0;
}

}  // namespace

Finder::Finder(std::string_view pattern, bool ignoreCase)
    : pattern_(pattern), ignoreCase_(ignoreCase), upper_(platform::cp1251UpperTable()) {
  if (pattern_.empty()) return;
  if (ignoreCase_) {
    // The pattern is stored in capitals, so matchesAt can compare the capitalised text byte
    // directly with it.
    for (char& c : pattern_) c = static_cast<char>(upper_[static_cast<unsigned char>(c)]);
    filter_ = bytesWithCapital(upper_, static_cast<unsigned char>(pattern_.front()), first_) &&
              bytesWithCapital(upper_, static_cast<unsigned char>(pattern_.back()), last_);
  } else {
    // For exact search, both slots of each pair hold the same byte.
    first_[0] = first_[1] = static_cast<unsigned char>(pattern_.front());
    last_[0] = last_[1] = static_cast<unsigned char>(pattern_.back());
    filter_ = true;
  }
}

__attribute__((always_inline)) inline bool Finder::matchesAt(const char* p) const {
  const std::size_t m = pattern_.size();
  if (!ignoreCase_) {
    if (m > 16) return std::memcmp(p, pattern_.data(), m) == 0;
    for (std::size_t i = 0; i < m; ++i) {
      if (p[i] != pattern_[i]) return false;
    }
    return true;
  }
  for (std::size_t i = 0; i < m; ++i) {
    if (upper_[static_cast<unsigned char>(p[i])] != static_cast<unsigned char>(pattern_[i])) return false;
  }
  return true;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) std::size_t Finder::findManyWide(const char*& p, const char* end,
                                                                 const char** out, std::size_t capacity) const {
  const std::size_t m = pattern_.size();
  const __m256i f0 = _mm256_set1_epi8(static_cast<char>(first_[0]));
  const __m256i f1 = _mm256_set1_epi8(static_cast<char>(first_[1]));
  const __m256i l0 = _mm256_set1_epi8(static_cast<char>(last_[0]));
  const __m256i l1 = _mm256_set1_epi8(static_cast<char>(last_[1]));
  std::size_t count = 0;
  // The second load reads from p+m-1, so this needs m-1+32 bytes before end; for example, m=5
  // needs 36 bytes.
  while (count < capacity && static_cast<std::size_t>(end - p) >= m - 1 + 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + m - 1));
    const __m256i fa = _mm256_or_si256(_mm256_cmpeq_epi8(a, f0), _mm256_cmpeq_epi8(a, f1));
    const __m256i lb = _mm256_or_si256(_mm256_cmpeq_epi8(b, l0), _mm256_cmpeq_epi8(b, l1));
    // Bit i is set when byte p+i could start a match and byte p+i+m-1 could end one.
    unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(fa, lb)));
    const char* next = p + 32;
    while (mask != 0) {
      const char* candidate = p + __builtin_ctz(mask);
      mask &= mask - 1;
      if (!matchesAt(candidate)) continue;
      out[count++] = candidate;
      const char* after = candidate + m;
      // A match reaching past this block, or the last one wanted: go on
      // after it. Otherwise drop the candidates that overlap it.
      if (after >= p + 32 || count == capacity) {
        next = after;
        break;
      }
      // Clears the bits below after-p; for example, after-p=10 drops candidates 0 to 9, which
      // would overlap the match. Here after is below p+32, so the shift is under 32.
      mask &= ~0u << (after - p);
    }
    // p is left where scanning stopped, so the caller can continue from there.
    p = next;
  }
  return count;
}
#else
std::size_t Finder::findManyWide(const char*&, const char*, const char**, std::size_t) const { return 0; }
#endif

const char* Finder::find(const char* from, const char* end) const {
  const std::size_t m = pattern_.size();
  // An empty pattern, or a range shorter than the pattern, gives nullptr.
  if (m == 0 || from >= end || static_cast<std::size_t>(end - from) < m) return nullptr;
  if (!ignoreCase_ && m == 1) {
    return static_cast<const char*>(std::memchr(from, pattern_[0], static_cast<std::size_t>(end - from)));
  }
  const char* p = from;
#if defined(__SSE2__)
  if (filter_ && hasAvx2()) {
    const char* hit = nullptr;
    // When there is no hit, p has already moved past the scanned blocks, and the SSE and byte
    // loops go on from there.
    if (findManyWide(p, end, &hit, 1) == 1) return hit;
  }
  if (filter_) {
    const __m128i f0 = _mm_set1_epi8(static_cast<char>(first_[0]));
    const __m128i f1 = _mm_set1_epi8(static_cast<char>(first_[1]));
    const __m128i l0 = _mm_set1_epi8(static_cast<char>(last_[0]));
    const __m128i l1 = _mm_set1_epi8(static_cast<char>(last_[1]));
    // 16 candidate starts at a time, as long as their last bytes are inside.
    while (static_cast<std::size_t>(end - p) >= m - 1 + 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + m - 1));
      const __m128i fa = _mm_or_si128(_mm_cmpeq_epi8(a, f0), _mm_cmpeq_epi8(a, f1));
      const __m128i lb = _mm_or_si128(_mm_cmpeq_epi8(b, l0), _mm_cmpeq_epi8(b, l1));
      unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(fa, lb)));
      while (mask != 0) {
        const char* candidate = p + __builtin_ctz(mask);
        if (matchesAt(candidate)) return candidate;
        mask &= mask - 1;
      }
      p += 16;
    }
  }
#else
  if (!ignoreCase_) {
    return static_cast<const char*>(memmem(from, static_cast<std::size_t>(end - from), pattern_.data(), m));
  }
#endif
  // The remaining starts, up to end-m, are checked one at a time.
  for (const char* last = end - m; p <= last; ++p) {
    if (matchesAt(p)) return p;
  }
  return nullptr;
}

std::size_t Finder::findMany(const char* from, const char* end, const char** out, std::size_t capacity) const {
  const std::size_t m = pattern_.size();
  std::size_t count = 0;
  if (m == 0) return 0;
#if defined(__x86_64__)
  // The wide pass advances from, so the find loop below only covers what remains.
  if (filter_ && hasAvx2() && from < end) count = findManyWide(from, end, out, capacity);
#endif
  while (count < capacity) {
    const char* hit = find(from, end);
    if (hit == nullptr) break;
    out[count++] = hit;
    // The next search starts after the whole match, so matches never overlap; for example, "aa" in
    // "aaaa" is found at 0 and 2.
    from = hit + m;
  }
  return count;
}

std::size_t firstOccurrence(std::string_view text, std::string_view find, bool ignoreCase) {
  // Gives npos for an empty find text or a text shorter than it.
  if (find.empty() || text.size() < find.size()) return std::string_view::npos;
  const Finder finder(find, ignoreCase);
  const char* hit = finder.find(text.data(), text.data() + text.size());
  return hit == nullptr ? std::string_view::npos : static_cast<std::size_t>(hit - text.data());
}

}  // namespace engine::detail
