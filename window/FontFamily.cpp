/*
 * Walks the families in order and returns the first that installed allows: a scalable face always,
 * a bitmap face only when unscaled; otherwise empty.
 */
#include "window/FontFamily.h"

namespace window {

std::string chooseFamily(std::span<const char* const> families, bool scaled,
                         const std::function<FaceKind(std::string_view family)>& installed) {
  for (const char* family : families) {
    const FaceKind kind = installed(family);
    if (kind == FaceKind::Scalable || (kind == FaceKind::Bitmap && !scaled)) return family;
  }
  return {};
}

}  // namespace window
