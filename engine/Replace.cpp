#include "engine/Replace.h"

#include "engine/Finder.h"
#include "platform/CodePage1251.h"
#include "platform/LargeBuffer.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace detail {
namespace {

// Matches are looked for in windows of this many bytes, and the text between
// them is copied window by window, while it is still in the cache.
constexpr std::size_t kWindow = 256 * 1024;

}  // namespace

bool replaceInto(std::string& out, std::string_view source, std::string_view find, std::string_view replacement,
                 ReplaceFlags flags, std::size_t searchFrom) {
  const std::size_t m = find.size();
  if (m == 0 || source.size() < m) return false;
  const Finder finder(find, flags.ignoreCase);
  const char* const begin = source.data();
  const char* const end = begin + source.size();
  const char* hit = finder.find(begin + std::min(searchFrom, source.size()), end);
  if (hit == nullptr) return false;

  std::string result;
  if (replacement.size() <= m) {
    platform::reserveLarge(result, source.size());
  } else {
    platform::reserveLarge(result, source.size() + source.size() / 8 + (replacement.size() - m));
  }
  const char* copied = begin;  // everything before it is in result already
  for (;;) {
    result.append(copied, static_cast<std::size_t>(hit - copied));
    result.append(replacement);
    copied = hit + m;
    if (!flags.replaceAll) break;
    hit = nullptr;
    for (;;) {
      const std::size_t remaining = static_cast<std::size_t>(end - copied);
      if (remaining < m) break;
      const std::size_t span = std::min(remaining, kWindow + m - 1);
      hit = finder.find(copied, copied + span);
      if (hit != nullptr || span == remaining) break;
      result.append(copied, kWindow);
      copied += kWindow;
    }
    if (hit == nullptr) break;
  }
  result.append(copied, static_cast<std::size_t>(end - copied));
  out = std::move(result);
  return true;
}

bool replaceInPlace(std::string& text, std::string_view find, std::string_view replacement, bool ignoreCase,
                    std::size_t searchFrom, Positions& hits, std::string* matched) {
  const std::size_t m = find.size();
  const std::size_t k = replacement.size();
  if (m == 0 || k > m || text.size() < m) return false;
  const Finder finder(find, ignoreCase);
  char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* hit = finder.find(begin + std::min(searchFrom, text.size()), end);
  if (hit == nullptr) return false;
  // Everything before read has been looked at; everything before write is
  // the new text. Matches are found a batch at a time, ahead of the writes,
  // which stay before the end of the match being replaced: write never
  // passes read, and no match found is overwritten before it is replaced.
  const char* read = hit;
  char* write = begin + (hit - begin);
  constexpr std::size_t kBatch = 256;
  const char* batch[kBatch] = {hit};
  std::size_t found = 1;
  bool more = true;  // the search has not yet reached the end
  for (;;) {
    for (std::size_t i = 0; i < found; ++i) {
      hit = batch[i];
      const auto gap = static_cast<std::size_t>(hit - read);
      if (write != read) std::memmove(write, read, gap);
      write += gap;
      hits.push_back(static_cast<std::size_t>(hit - begin));
      if (matched != nullptr) matched->append(hit, m);
      if (k <= 16) {
        for (std::size_t j = 0; j < k; ++j) write[j] = replacement[j];  // short: no call per match
      } else {
        std::memcpy(write, replacement.data(), k);
      }
      write += k;
      read = hit + m;
    }
    if (!more) break;
    found = finder.findMany(read, end, batch, kBatch);
    more = found == kBatch;
  }
  const auto rest = static_cast<std::size_t>(end - read);
  if (write != read) std::memmove(write, read, rest);
  text.resize(static_cast<std::size_t>(write + rest - begin));
  return true;
}

}  // namespace detail

std::string upper(std::string_view text) {
  const unsigned char* table = platform::cp1251UpperTable();
  std::string result(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    result[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
  }
  return result;
}

std::size_t findPosition(std::string_view pattern, std::string_view text) {
  if (pattern.empty() || text.empty()) return 0;
  const detail::Finder finder(pattern, false);
  const char* hit = finder.find(text.data(), text.data() + text.size());
  return hit == nullptr ? 0 : static_cast<std::size_t>(hit - text.data()) + 1;
}

std::string replace(std::string_view source, std::string_view find, std::string_view replacement,
                    ReplaceFlags flags) {
  std::string result;
  if (!detail::replaceInto(result, source, find, replacement, flags)) result.assign(source);
  return result;
}

}  // namespace engine
