#include "ui/WidgetText.h"

#include "platform/CodePage1251.h"
#include "window/FieldText.h"

#include <QByteArray>

#include <stdexcept>

namespace ui {

QString fromCp1251(std::string_view text) { return fromUtf8(platform::cp1251ToUtf8(text)); }

namespace {

// The code page's byte for c, or -1. A surrogate is half of a character
// beyond the code page's reach. (The text is not taken through toUtf8():
// that turns a lone surrogate into '?'.)
int cp1251Byte(QChar c) { return c.isSurrogate() ? -1 : platform::unicodeToCp1251(c.unicode()); }

}  // namespace

std::optional<std::string> toCp1251(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (const QChar c : text) {
    const int byte = cp1251Byte(c);
    if (byte < 0) return std::nullopt;
    out.push_back(static_cast<char>(byte));
  }
  return out;
}

bool fitsCp1251(QStringView text) {
  return window::fieldTakes(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                static_cast<std::size_t>(text.size())));
}

std::string fieldText(const QString& text) {
  if (std::optional<std::string> bytes = toCp1251(text)) return *std::move(bytes);
  throw std::runtime_error("The text holds a character that Windows-1251 cannot hold");
}

QString fromFileSystem(std::string_view bytes) { return fromUtf8(bytes); }

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

}  // namespace ui
