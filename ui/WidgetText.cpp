/*
 * Converts text between Qt widget strings and the bytes behind the window. Windows-1251 comes in
 * by way of UTF-8 and goes out straight from the widget's raw UTF-16 units. File-system bytes are
 * shown as UTF-8.
 */
#include "ui/WidgetText.h"

#include "platform/CodePage1251.h"
#include "window/FieldText.h"

#include <QByteArray>

namespace ui {

QString fromCp1251(std::string_view text) { return fromUtf8(platform::cp1251ToUtf8(text)); }

namespace {

// The widget text's UTF-16 units as they are. (Not taken through toUtf8():
// that turns a lone surrogate into '?'.)
std::u16string_view units(QStringView text) {
  // The view borrows the QString's own buffer, so it is valid only while that QString lives; every
  // caller here uses it within the same call.
  return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                             static_cast<std::size_t>(text.size()));
}

}  // namespace

std::optional<std::string> toCp1251(const QString& text) { return platform::utf16ToCp1251(units(text)); }

bool fitsCp1251(QStringView text) { return window::fieldTakes(units(text)); }

std::string fieldText(const QString& text) { return window::fieldBytes(units(text)); }

QString fromFileSystem(std::string_view bytes) { return fromUtf8(bytes); }

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

}  // namespace ui
