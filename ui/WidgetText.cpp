#include "ui/WidgetText.h"

#include "platform/CodePage1251.h"

#include <QByteArray>
#include <QStringDecoder>

namespace ui {

QString fromCp1251(std::string_view text) {
  const std::string utf8 = platform::cp1251ToUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toCp1251(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return platform::utf8ToCp1251(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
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
  if (!decoder.hasError())
    return text;
  return fromCp1251(bytes);
}

} // namespace ui
