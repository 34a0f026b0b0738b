#pragma once
// Everything the settings file keeps, as one plain value: what loading read
// and what saving writes. Texts are Windows-1251 bytes; the folder is the
// file system's own bytes.

#include <cstdint>
#include <optional>
#include <string>

namespace settings {

struct Rect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The main window's bounds when the file holds none.
inline constexpr Rect kDefaultBounds{200, 200, 800, 600};

// The mask when the file holds none, and the mask field's text before any
// settings are read: every file.
inline constexpr const char* kDefaultMask = "*.*";

// The fields carry the names of the main window's controls they come from
// and go to. A field without a value is one the file leaves alone: after
// loading, the control keeps what it holds; when saving, the file keeps what
// it stores. A default-made value is what loading gives without a file.
struct Settings {
  // Dir: after loading, only a folder that exists.
  std::optional<std::string> folder;
  // Mask, kept whole even past the 8 characters that can be typed.
  std::string maskText = kDefaultMask;
  bool caseChecked = false;
  bool multilineChecked = false;
  std::string editFindText, editReplaceText;
  // The whole memo texts, lines joined by CR LF. After loading, a memo whose
  // list section or its count is missing has none.
  std::optional<std::string> memoFindText, memoReplaceText;
  // The window's outer bounds (right = left + width, bottom = top + height).
  // A maximized window saves none: the bounds stored before it was maximized stay.
  std::optional<Rect> bounds = kDefaultBounds;

  friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace settings
