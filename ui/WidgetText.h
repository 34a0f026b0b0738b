#pragma once
// Conversions at the widget boundary: control texts are Windows-1251 bytes
// everywhere behind the window, file names are the file system's own bytes.

#include <QString>

#include <string>
#include <string_view>

namespace ui {

// Windows-1251 bytes -> widget text.
QString fromCp1251(std::string_view text);
// Widget text -> Windows-1251 bytes; a character the code page lacks becomes '?'.
std::string toCp1251(const QString& text);

// File-system bytes -> text to show (UTF-8 where valid; a stray byte shows as
// a replacement character). For display only: the bytes are kept elsewhere.
QString fromFileSystem(std::string_view bytes);
// Text typed by the user -> file-system bytes (UTF-8).
std::string toFileSystem(const QString& text);

// Bytes of unknown origin (an error message holding a path, say): UTF-8 when
// they are valid UTF-8, Windows-1251 otherwise.
QString fromMessageBytes(std::string_view bytes);

} // namespace ui
