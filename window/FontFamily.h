#pragma once
// Which installed face draws a text of the windows: the design's family or,
// where it is missing, the stand-in closest to it (the lists of
// window/Fonts.h). At the design's own scale any face will do, bitmap faces
// too; on a screen scaled by anything else only scalable faces will, as a
// bitmap face keeps the glyphs of its design size there and only its
// advances grow. The face asks the system what it has.

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace window {

enum class FaceKind {
  Missing,   // not installed (or not for the texts the windows show)
  Bitmap,    // drawn at fixed sizes only
  Scalable,  // TrueType, OpenType and the like
};

// The first of families that installed says may draw the texts: any face
// that is there when unscaled, a scalable one otherwise. Empty when none
// may: the system's own font then.
std::string chooseFamily(std::span<const char* const> families, bool scaled,
                         const std::function<FaceKind(std::string_view family)>& installed);

}  // namespace window
