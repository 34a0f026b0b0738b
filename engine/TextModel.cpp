#include "engine/TextModel.h"

#include "engine/LargeBuffer.h"
#include "engine/ProcessorFeatures.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine::detail {
namespace {

bool isBreak(char c) { return c == '\r' || c == '\n'; }

// The first CR or LF in [p, end), or end.
const char* findBreak(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  while (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
    if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  while (p < end && !isBreak(*p)) ++p;
  return p;
}

// Past the line break at p: CR LF counts as one break, a lone CR or LF as one.
const char* skipBreak(const char* p, const char* end) {
  if (*p == '\r' && p + 1 < end && p[1] == '\n') return p + 2;
  return p + 1;
}

// The text up to its first NUL.
std::string_view beforeNul(std::string_view text) {
  const void* nul = std::memchr(text.data(), '\0', text.size());
  return nul == nullptr ? text : text.substr(0, static_cast<const char*>(nul) - text.data());
}

// What the normal form adds to a text without NUL: a byte for every lone CR
// or LF, and a CR LF after a last line that has no break.
struct Growth {
  std::size_t loneBreaks = 0;
  bool lastLineOpen = false;
  std::size_t bytes() const { return loneBreaks + (lastLineOpen ? 2 : 0); }
};

#if defined(__x86_64__)
// The lone line breaks in whole blocks of 32 bytes from p on, where the
// processor has AVX2; p and crBefore are left where the blocks end.
__attribute__((target("avx2"))) std::size_t loneBreaksWide(const char*& p, const char* end, unsigned& crBefore) {
  const __m256i cr = _mm256_set1_epi8('\r');
  const __m256i lf = _mm256_set1_epi8('\n');
  std::size_t extra = 0;
  while (end - p >= 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const auto crs = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, cr)));
    const auto lfs = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, lf)));
    if ((crs | lfs) != 0) {
      const unsigned lfAfter = (lfs >> 1) | (end - p > 32 && p[32] == '\n' ? 0x80000000u : 0u);
      const unsigned lone = (lfs & ~((crs << 1) | crBefore)) | (crs & ~lfAfter);
      if (lone != 0) extra += static_cast<std::size_t>(__builtin_popcount(lone));  // rare in CR LF text
    }
    crBefore = crs >> 31;
    p += 32;
  }
  return extra;
}
#endif

Growth growth(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  std::size_t extra = 0;
#if defined(__SSE2__)
  // 16 bytes at a time: a LF is lone unless a CR stands before it, a CR is
  // lone unless a LF follows it.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  unsigned crBefore = 0;  // the byte before this block is a CR
#if defined(__x86_64__)
  if (hasAvx2()) extra += loneBreaksWide(p, end, crBefore);
#endif
  while (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)));
    const auto lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)));
    if ((crs | lfs) != 0) {
      const unsigned lfAfter = (lfs >> 1) | (end - p > 16 && p[16] == '\n' ? 0x8000u : 0u);
      const unsigned lone = (lfs & ~((crs << 1) | crBefore)) | (crs & ~lfAfter);
      if (lone != 0) extra += static_cast<std::size_t>(__builtin_popcount(lone));  // rare in CR LF text
    }
    crBefore = crs >> 15;
    p += 16;
  }
  if (crBefore != 0 && p < end && *p == '\n') p = skipBreak(p - 1, end);  // a CR LF across the edge
#endif
  for (p = findBreak(p, end); p != end; p = findBreak(p, end)) {
    const char* next = skipBreak(p, end);
    if (next == p + 1) ++extra;
    p = next;
  }
  return Growth{extra, !text.empty() && !isBreak(text.back())};
}

std::string build(std::string_view text, std::size_t extra) {
  std::string out;
  reserveLarge(out, text.size() + extra);
  const char* const end = text.data() + text.size();
  const char* p = text.data();
  while (p != end) {
    const char* lineEnd = findBreak(p, end);
    out.append(p, static_cast<std::size_t>(lineEnd - p));
    out.append("\r\n", 2);
    if (lineEnd == end) break;
    p = skipBreak(lineEnd, end);
  }
  return out;
}

} // namespace

std::string normalisedText(std::string_view text) {
  text = beforeNul(text);
  return build(text, growth(text).bytes());
}

std::string normaliseOwned(std::string&& raw, bool* hadNul, bool* keptRaw) {
  const std::string_view text = beforeNul(raw);
  if (hadNul != nullptr) *hadNul = text.size() != raw.size();
  const Growth extra = growth(text);
  // A CR at the very end is lone, and needs only a LF after it.
  const bool endsInCr = !text.empty() && text.back() == '\r';
  const bool inPlace = extra.loneBreaks == (endsInCr ? 1u : 0u);
  if (keptRaw != nullptr) *keptRaw = inPlace && text.size() == raw.size();
  if (!inPlace) return build(text, extra.bytes());
  // Already normal, but perhaps for the end of the last line.
  raw.resize(text.size());
  if (extra.lastLineOpen) raw.append("\r\n", 2);
  if (endsInCr) raw.push_back('\n');
  return std::move(raw);
}

} // namespace engine::detail
