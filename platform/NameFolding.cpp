#include "platform/NameFolding.h"

#include "platform/Utf8.h"

namespace platform {

std::u32string foldedName(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp;
    const std::size_t len = decodeUtf8(text, i, cp);
    if (len == 0) {
      out.push_back(kStrayByteBase + static_cast<unsigned char>(text[i]));
      ++i;
    } else {
      out.push_back(foldCharacter(cp));
      i += len;
    }
  }
  return out;
}

}  // namespace platform
