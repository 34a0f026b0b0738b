#pragma once
// The fixed texts of the main window that are not captions of its design.

#include "ParlovenVersion.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace window {

// The program's title (ASCII, "Parloven  ver 1.4"): the main window's
// caption, the title of its prompts and of the error display, and the
// heading of the help window's panel.
inline constexpr std::string_view kTitle = parloven::kTitle;

// The count label's text for the number of files the folder holds that the
// mask matched, "Всего 12 файла(ов)" (UTF-8).
std::string countText(std::size_t files);

}  // namespace window
