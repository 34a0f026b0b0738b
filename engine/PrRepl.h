#pragma once
// The one-file job: load, replace every occurrence, save only when changed.

#include "engine/TextBuffer.h"

#include <string>
#include <string_view>

namespace engine {

void PrRepl(TextBuffer& buffer, bool caseSensitive, std::string_view findText, std::string_view replacementText,
            const std::string& path);

}  // namespace engine
