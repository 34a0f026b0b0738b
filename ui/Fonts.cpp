#include "ui/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace ui {

namespace {

// Wine's free look-alikes of the Windows fonts (Debian's fonts-wine). They lie
// outside fontconfig's folders, so the program registers them itself.
constexpr const char* kWineFontFolder = "/usr/share/wine/fonts/";
constexpr const char* kWineFontFiles[] = {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"};

// The first of families that this system has, or the last one (Qt then
// substitutes its own default).
QString firstAvailable(const QStringList& families) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : families) {
    if (installed.contains(family, Qt::CaseInsensitive))
      return family;
  }
  return families.back();
}

// A character height of n pixels (cell height less internal leading) is a
// font whose em square is n pixels high, which is what a Qt pixel size sets.
QFont designFont(const QStringList& families, int characterHeightPx, bool bold) {
  loadDesignFonts();
  QFont font(firstAvailable(families));
  font.setPixelSize(characterHeightPx);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// True when family is installed with a bold face of its own.
bool hasBoldFace(const QString& family) {
  if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive))
    return true;  // not there at all: the stand-in family decides
  for (const QString& style : QFontDatabase::styles(family)) {
    if (QFontDatabase::bold(family, style))
      return true;
  }
  return false;
}

} // namespace

void loadDesignFonts() {
  static bool loaded = false;
  if (loaded)
    return;
  loaded = true;
  for (const char* file : kWineFontFiles) {
    const QString path = QString::fromLatin1(kWineFontFolder) + QString::fromLatin1(file);
    if (QFile::exists(path))
      QFontDatabase::addApplicationFont(path);
  }
}

QFont sansSerifFont(bool bold) {
  loadDesignFonts();
  // Wine's "MS Sans Serif" has no bold face and Qt does not embolden it, so
  // bold text takes Tahoma Bold, the closest bold design at hand.
  if (bold && !hasBoldFace(QStringLiteral("MS Sans Serif")))
    return designFont({"Tahoma", "Liberation Sans", "DejaVu Sans"}, 11, true);
  return designFont({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, 11, bold);
}

QFont tahomaFont(int characterHeightPx) {
  return designFont({"Tahoma", "Liberation Sans", "DejaVu Sans"}, characterHeightPx, false);
}

QFont timesFont(int characterHeightPx, bool bold) {
  return designFont({"Liberation Serif", "DejaVu Serif"}, characterHeightPx, bold);
}

} // namespace ui
