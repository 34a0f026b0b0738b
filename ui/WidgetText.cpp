#include "ui/WidgetText.h"

#include "platform/CodePage1251.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <stdexcept>

namespace ui {

QString fromCp1251(std::string_view text) {
  const std::string utf8 = platform::cp1251ToUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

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
  return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isNull() || cp1251Byte(c) < 0; });
}

std::string fieldText(const QString& text) {
  if (std::optional<std::string> bytes = toCp1251(text)) return *std::move(bytes);
  throw std::runtime_error("The text holds a character that Windows-1251 cannot hold");
}

QString fromFileSystem(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string toFileSystem(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

QString fromMessageBytes(std::string_view bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (!decoder.hasError()) return text;
  return fromCp1251(bytes);
}

}  // namespace ui
