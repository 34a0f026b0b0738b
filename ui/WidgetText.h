#pragma once
// Conversions at the widget boundary: control texts are Windows-1251 bytes
// everywhere behind the window, file names are the file system's own bytes.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Windows-1251 bytes -> widget text.
QString fromCp1251(std::string_view text);
// Widget text -> Windows-1251 bytes, exactly; nothing when the text holds a
// character the code page lacks (no stand-in is ever put in its place).
std::optional<std::string> toCp1251(const QString& text);

// True when every character of text is one the code page holds and none is
// NUL: what an edit field may take in.
bool fitsCp1251(QStringView text);

// The text of an edit field as Windows-1251 bytes. The fields take in nothing
// else, so this always succeeds; should a text ever hold another character,
// it throws std::runtime_error rather than change it.
std::string fieldText(const QString& text);

// File-system bytes -> text to show (UTF-8 where valid; a stray byte shows as
// a replacement character). For display only: the bytes are kept elsewhere.
QString fromFileSystem(std::string_view bytes);
// Text typed by the user -> file-system bytes (UTF-8).
std::string toFileSystem(const QString& text);

// Bytes of unknown origin (an error message holding a path, say): UTF-8 when
// they are valid UTF-8, Windows-1251 otherwise.
QString fromMessageBytes(std::string_view bytes);

}  // namespace ui
