#pragma once
// The text model's normal form: every line followed by CR LF, nothing after
// the first NUL. Lines end at CR LF, at a lone CR and at a lone LF.

#include "platform/LineBreaks.h"

#include <string>
#include <string_view>

namespace engine::detail {

// The normal form of text.
std::string normalisedText(std::string_view text);

// The normal form of raw, reusing raw's storage when raw already is in it
// (cut at its first NUL, if any). hadNul, when given, tells whether raw held
// a NUL byte; keptRaw whether the result begins with all of raw's bytes
// (raw was in normal form but perhaps for the end of its last line).
std::string normaliseOwned(std::string&& raw, bool* hadNul = nullptr, bool* keptRaw = nullptr);

// True when the text holds a CR, LF or NUL byte: replacing with such a text
// can take a normalised text out of its normal form.
using platform::holdsLineBreakOrNul;

}  // namespace engine::detail
