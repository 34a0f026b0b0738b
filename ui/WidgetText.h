#pragma once
// Conversions at the widget boundary: the fields' texts are Windows-1251
// bytes behind the window, file names the file system's own bytes, every
// other text UTF-8 (window/MainView.h).

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Windows-1251 bytes -> widget text.
QString fromCp1251(std::string_view text);
// Widget text -> Windows-1251 bytes, exactly; nothing when the text holds a
// character the code page lacks (platform::utf16ToCp1251: no stand-in is
// ever put in its place).
std::optional<std::string> toCp1251(const QString& text);

// True when an edit field may take in every character of text
// (window::fieldTakes).
bool fitsCp1251(QStringView text);

// The text of an edit field as Windows-1251 bytes (window::fieldBytes: it
// throws std::runtime_error for a character the code page lacks).
std::string fieldText(const QString& text);

// File-system bytes -> text to show (UTF-8 where valid; a stray byte shows as
// a replacement character). For display only: the bytes are kept elsewhere.
QString fromFileSystem(std::string_view bytes);

// UTF-8 -> widget text.
QString fromUtf8(std::string_view text);
// Widget text -> UTF-8.
std::string toUtf8(const QString& text);

}  // namespace ui
