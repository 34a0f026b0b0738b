/*
 * Builds the text of the error box from an exception or a message: what() or a fixed text, then
 * the period rule, then a UTF-8 check. errorBoxText runs these in that order, so the period goes
 * onto the raw bytes before they are re-encoded.
 */
#include "window/ErrorText.h"

#include "engine/Errors.h"
#include "platform/CodePage1251.h"
#include "platform/Utf8.h"

#include <new>
#include <stdexcept>

namespace window {

namespace {

// An empty input counts as valid. A decoded length of 0 ends the scan as invalid.
bool isUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    char32_t c;
    const std::size_t length = platform::decodeUtf8(bytes, at, c);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

}  // namespace

std::string errorDisplayText(std::string_view message) {
  std::string text(message);
  // For example, "Disk full" ends in 'l' (0x6C) and gains a period, while "Done!" ends in '!'
  // (0x21) and stays as it is. The last byte of a multi-byte UTF-8 character is 0x80 or above, so
  // it gains one too.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    text.push_back('.');
  return text;
}

std::string exceptionMessage(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return engine::kOutOfMemoryText;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}

std::string messageText(std::string_view bytes) {
  return isUtf8(bytes) ? std::string(bytes) : platform::cp1251ToUtf8(bytes);
}

std::string errorBoxText(std::string_view message) { return messageText(errorDisplayText(message)); }

std::string errorBoxText(std::exception_ptr error) { return errorBoxText(exceptionMessage(error)); }

}  // namespace window
