#include "engine/TextModel.h"

#include "engine/ProcessorFeatures.h"
#include "platform/LargeBuffer.h"

#include <cstring>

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

#if !defined(__SSE2__)
// The text up to its first NUL.
std::string_view beforeNul(std::string_view text) {
  const void* nul = std::memchr(text.data(), '\0', text.size());
  return nul == nullptr ? text : text.substr(0, static_cast<const char*>(nul) - text.data());
}
#endif

// What the normal form adds to a text without NUL: a byte for every lone CR
// or LF, and a CR LF after a last line that has no break.
struct Growth {
  std::size_t loneBreaks = 0;
  bool lastLineOpen = false;
  std::size_t bytes() const { return loneBreaks + (lastLineOpen ? 2 : 0); }
};

#if defined(__x86_64__)
// The lone line breaks in whole blocks of 32 bytes from p on, where the
// processor has AVX2, up to a block that holds a NUL; p and crBefore are left
// where the blocks end.
__attribute__((target("avx2"))) std::size_t loneBreaksWide(const char*& p, const char* end, unsigned& crBefore) {
  const __m256i cr = _mm256_set1_epi8('\r');
  const __m256i lf = _mm256_set1_epi8('\n');
  const __m256i nul = _mm256_setzero_si256();
  std::size_t extra = 0;
  while (end - p >= 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, nul)) != 0) break;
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

#if defined(__SSE2__)
// As loneBreaksWide, 16 bytes at a time.
std::size_t loneBreaksNarrow(const char*& p, const char* end, unsigned& crBefore) {
  // A LF is lone unless a CR stands before it, a CR is lone unless a LF
  // follows it.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i nul = _mm_setzero_si128();
  std::size_t extra = 0;
  while (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, nul)) != 0) break;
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
  return extra;
}
#endif

// The growth of raw's text, which ends at raw's first NUL (or raw's end);
// length receives the text's length. One pass looks for both.
Growth growthToNul(std::string_view raw, std::size_t& length) {
  const char* const begin = raw.data();
  const char* p = begin;
  const char* end = begin + raw.size();
  std::size_t extra = 0;
#if defined(__SSE2__)
  unsigned crBefore = 0;  // the byte before the next block is a CR
#if defined(__x86_64__)
  if (hasAvx2()) extra += loneBreaksWide(p, end, crBefore);
#endif
  extra += loneBreaksNarrow(p, end, crBefore);
  // The blocks stop at the one that holds a NUL, if any: the text ends there.
  if (const void* nul = std::memchr(p, '\0', static_cast<std::size_t>(end - p)))
    end = static_cast<const char*>(nul);
  if (crBefore != 0 && p < end && *p == '\n') p = skipBreak(p - 1, end);  // a CR LF across the edge
#else
  end = begin + beforeNul(raw).size();
#endif
  for (p = findBreak(p, end); p != end; p = findBreak(p, end)) {
    const char* next = skipBreak(p, end);
    if (next == p + 1) ++extra;
    p = next;
  }
  length = static_cast<std::size_t>(end - begin);
  return Growth{extra, end != begin && !isBreak(end[-1])};
}

std::string build(std::string_view text, std::size_t extra) {
  std::string out;
  platform::reserveLarge(out, text.size() + extra);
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

}  // namespace

std::string normalisedText(std::string_view text) {
  std::size_t length = 0;
  const Growth extra = growthToNul(text, length);
  return build(text.substr(0, length), extra.bytes());
}

std::string normaliseOwned(std::string&& raw, bool* hadNul, bool* keptRaw) {
  std::size_t length = 0;
  const Growth extra = growthToNul(raw, length);
  const std::string_view text(raw.data(), length);
  if (hadNul != nullptr) *hadNul = text.size() != raw.size();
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

}  // namespace engine::detail
