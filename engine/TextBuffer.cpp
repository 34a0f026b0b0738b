#include "engine/TextBuffer.h"

#include "engine/Errors.h"
#include "engine/FileIo.h"
#include "engine/TextModel.h"

#include <new>

namespace engine {

void TextBuffer::loadFromFile(const std::string& path) {
  // The previous lines stay when the file cannot be opened; once it is open
  // their memory is given back before the new bytes are read.
  std::string raw = detail::readWholeFile(path, &text_);
  try {
    text_ = detail::normaliseOwned(std::move(raw));
  } catch (const std::bad_alloc&) {
    throw OutOfMemoryError();
  }
}

std::string TextBuffer::getText() const { return text_; }

void TextBuffer::setText(std::string_view text) { text_ = detail::normalisedText(text); }

void TextBuffer::saveToFile(const std::string& path) const { detail::writeFileInPlace(path, text_); }

} // namespace engine
