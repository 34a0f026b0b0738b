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
  bytesOnly_ = false;
  try {
    text_ = detail::normaliseOwned(std::move(raw));
  } catch (const std::bad_alloc&) {
    throw OutOfMemoryError();
  }
}

std::string TextBuffer::getText() const { return lines(); }

void TextBuffer::setText(std::string_view text) {
  text_ = detail::normalisedText(text);
  bytesOnly_ = false;
}

void TextBuffer::saveToFile(const std::string& path) const { detail::writeFileInPlace(path, lines()); }

const std::string& TextBuffer::lines() const {
  if (bytesOnly_) {
    // On failure the bytes stay, to be split on the next request.
    text_ = detail::normaliseOwned(std::move(text_));
    bytesOnly_ = false;
  }
  return text_;
}

void TextBuffer::rework(const std::string& path,
                        const std::function<void(Rework&, const detail::FileStamp&)>& work) {
  detail::FileStamp stamp;
  std::string raw = detail::readWholeFile(path, &text_, &stamp);
  keepBytes(std::move(raw));
  Rework access(*this);
  work(access, stamp);
}

std::string& TextBuffer::Rework::splitLines(bool* hadNul, bool* keptBytes) {
  buffer_.text_ = detail::normaliseOwned(std::move(buffer_.text_), hadNul, keptBytes);
  buffer_.bytesOnly_ = false;
  return buffer_.text_;
}

void TextBuffer::keepBytes(std::string&& bytes) {
  text_ = std::move(bytes);
  bytesOnly_ = true;
}

}  // namespace engine
