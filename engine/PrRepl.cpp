#include "engine/PrRepl.h"

#include "engine/Errors.h"
#include "engine/FileIo.h"
#include "engine/Finder.h"
#include "engine/Replace.h"
#include "engine/TextModel.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace engine {

namespace {

// The job once the file's bytes are in the buffer.
void replaceAndSave(TextBuffer::Rework& buffer, const detail::FileStamp& stamp, bool caseSensitive,
                    std::string_view findText, std::string_view replacementText, const std::string& path) {
  const ReplaceFlags flags{true, !caseSensitive};
  constexpr std::size_t npos = std::string::npos;
  // The text's first `unchanged` bytes are the same before and after. While
  // the old text holds the file's bytes, before keeps it from beforeStart on
  // (no further than unchanged), to stand in for the file's old bytes.
  std::size_t unchanged = 0;
  std::string before;
  std::size_t beforeStart = 0;
  // Replaced in place: where each match was, and (ignoring case) the bytes
  // it held; the old text can be made again from them and the new text.
  bool inPlace = false;
  detail::Positions hits;
  std::string matched;
  bool textHoldsFile = false;        // the text begins with all of the file's bytes
  std::string* splitText = nullptr;  // the buffer's text once split into lines
  try {
    const bool breaks = detail::holdsLineBreakOrNul(findText) || detail::holdsLineBreakOrNul(replacementText);
    // A find text without line breaks or NUL lies within one line, and every
    // line is a piece of the file's bytes: when the bytes do not hold it, the
    // lines do not either, and the file need not be split into lines now.
    std::size_t hit = npos;
    if (!detail::holdsLineBreakOrNul(findText)) {
      hit = detail::firstOccurrence(buffer.bytes(), findText, flags.ignoreCase);
      if (hit == npos) return;
    }
    bool hadNul = false;
    splitText = &buffer.splitLines(&hadNul, &textHoldsFile);
    // The text ends at a NUL byte (UTF-16 text, binary data): writing it back
    // would lose everything after it, so such a file is left as it is.
    if (hadNul) return;
    std::string& text = *splitText;
    // Where the bytes were the text, the first match is where it was found.
    if (hit == npos || !textHoldsFile) hit = detail::firstOccurrence(text, findText, flags.ignoreCase);
    if (hit == npos) return;

    if (!breaks && text.size() - hit <= text.size() / 2) {
      // The first match lies in the second half: only the text from there on
      // is copied and replaced; the text before it stays where it is.
      std::string oldTail(text, hit);
      std::string newTail;
      detail::replaceInto(newTail, oldTail, findText, replacementText, flags);
      if (newTail == oldTail) return;  // e.g. a text replaced by itself
      text.replace(hit, npos, newTail);
      unchanged = hit;
      if (textHoldsFile) {
        before = std::move(oldTail);
        beforeStart = hit;
      }
    } else if (!breaks && replacementText.size() <= findText.size()) {
      // Not longer: replaced in the text itself, without a second copy of it.
      if (caseSensitive && replacementText == findText) return;
      detail::replaceInPlace(text, findText, replacementText, flags.ignoreCase, hit, hits,
                             flags.ignoreCase ? &matched : nullptr);
      if (replacementText.size() == findText.size() && flags.ignoreCase) {
        bool same = true;  // every match already held the replacement
        for (std::size_t i = 0; same && i < hits.size(); ++i) {
          same = std::string_view(matched).substr(i * findText.size(), findText.size()) == replacementText;
        }
        if (same) return;
      }
      unchanged = hit;
      inPlace = true;
    } else {
      std::string after;
      detail::replaceInto(after, text, findText, replacementText, flags, hit);
      // Without line breaks in either text the result is still in normal
      // form, and nothing before the first match changed.
      if (breaks) {
        after = detail::normaliseOwned(std::move(after));
      } else {
        unchanged = hit;
      }
      if (after == text) return;
      // Keep the old text only while it can stand in for the file's old bytes.
      if (textHoldsFile) before = std::move(text);
      text = std::move(after);
    }
  } catch (const std::bad_alloc&) {
    throw OutOfMemoryError();
  }
  detail::SaveOptions options;
  const auto fileSize = static_cast<std::size_t>(stamp.size);
  if (inPlace && textHoldsFile && stamp.size >= 0 && fileSize >= unchanged) {
    const std::string& now = *splitText;
    const std::size_t m = findText.size();
    const std::size_t shrink = m - replacementText.size();
    options.makePrevious = [&, m, shrink](std::size_t offset, std::size_t size, char* out) {
      // The first match that ends after offset.
      std::size_t i = static_cast<std::size_t>(
          std::partition_point(hits.begin(), hits.end(), [&](std::size_t h) { return h + m <= offset; }) -
          hits.begin());
      const std::size_t end = offset + size;
      for (std::size_t x = offset; x < end;) {
        if (i < hits.size() && x >= hits[i]) {  // inside a match: the bytes it held
          const std::size_t n = std::min(hits[i] + m, end) - x;
          const char* held = matched.empty() ? findText.data() : matched.data() + i * m;
          std::memcpy(out + (x - offset), held + (x - hits[i]), n);
          x += n;
          if (x == hits[i] + m) ++i;
        } else {  // between matches: the text, moved back by the matches before
          const std::size_t n = std::min(i < hits.size() ? hits[i] : end, end) - x;
          std::memcpy(out + (x - offset), now.data() + (x - i * shrink), n);
          x += n;
        }
      }
    };
    options.previousSize = fileSize;
    options.previousFrom = unchanged;
    options.previousStamp = stamp;
  } else if (!inPlace && textHoldsFile && stamp.size >= 0 && fileSize >= unchanged &&
             fileSize - beforeStart <= before.size()) {
    options.previous = std::string_view(before).substr(unchanged - beforeStart, fileSize - unchanged);
    options.previousFrom = unchanged;
    options.previousStamp = stamp;
  }
  detail::writeFileInPlace(path, *splitText, options);
}

}  // namespace

void PrRepl(TextBuffer& buffer, bool caseSensitive, std::string_view findText, std::string_view replacementText,
            const std::string& path) {
  buffer.rework(path, [&](TextBuffer::Rework& text, const detail::FileStamp& stamp) {
    replaceAndSave(text, stamp, caseSensitive, findText, replacementText, path);
  });
}

}  // namespace engine
