#include "engine/PrRepl.h"

#include "engine/Errors.h"
#include "engine/FileIo.h"
#include "engine/Replace.h"
#include "engine/Search.h"
#include "engine/TextModel.h"

#include <new>

namespace engine {

void PrRepl(TextBuffer& buffer, bool caseSensitive, std::string_view findText,
            std::string_view replacementText, const std::string& path) {
  const ReplaceFlags flags{true, !caseSensitive};
  detail::FileStamp stamp;
  std::string raw = detail::readWholeFile(path, &buffer.text_, &stamp);
  buffer.bytesOnly_ = false;  // the old lines are gone
  std::string before;  // the text as loaded, while it holds the file's bytes
  bool textHoldsFile = false;  // the text begins with all of the file's bytes
  try {
    // A find text without line breaks or NUL lies within one line, and every
    // line is a piece of the file's bytes: when the bytes do not hold it, the
    // lines do not either, and the file need not be split into lines now.
    if (!detail::holdsLineBreakOrNul(findText) && !detail::occursIn(raw, findText, flags.ignoreCase)) {
      buffer.keepBytes(std::move(raw));
      return;
    }
    bool hadNul = false;
    buffer.text_ = detail::normaliseOwned(std::move(raw), &hadNul, &textHoldsFile);
    // The text ends at a NUL byte (UTF-16 text, binary data): writing it back
    // would lose everything after it, so such a file is left as it is.
    if (hadNul) return;

    std::string after;
    if (!detail::replaceInto(after, buffer.text_, findText, replacementText, flags)) return;
    // Without line breaks in either text the result is still in normal form.
    if (detail::holdsLineBreakOrNul(findText) || detail::holdsLineBreakOrNul(replacementText)) {
      after = detail::normaliseOwned(std::move(after));
    }
    if (after == buffer.text_) return;  // e.g. a text replaced by itself
    // Keep the old text only while it can stand in for the file's old bytes.
    if (textHoldsFile) before = std::move(buffer.text_);
    buffer.text_ = std::move(after);
  } catch (const std::bad_alloc&) {
    throw OutOfMemoryError();
  }
  detail::SaveOptions options;
  if (textHoldsFile && stamp.size >= 0 && static_cast<std::size_t>(stamp.size) <= before.size()) {
    options.previous = std::string_view(before).substr(0, static_cast<std::size_t>(stamp.size));
    options.previousStamp = stamp;
  }
  detail::writeFileInPlace(path, buffer.text_, options);
}

} // namespace engine
