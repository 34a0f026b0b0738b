#include "platform/NameFolding.h"

#include "platform/AsciiCase.h"
#include "platform/Utf8.h"

namespace platform {

// ASCII letters fold alike on every system, Windows' own mapping included
// (its tests hold the system's table to this): the common case, folded here
// without a call.
std::u32string foldedName(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out.push_back(asciiLower(static_cast<char32_t>(b)));
      ++i;
      continue;
    }
    char32_t cp;
    const std::size_t len = decodeUtf8(text, i, cp);
    if (len == 0) {
      out.push_back(kStrayByteBase + b);
      ++i;
    } else {
      out.push_back(foldCharacter(cp));
      i += len;
    }
  }
  return out;
}

}  // namespace platform
