#include "ui/Fonts.h"

#include "window/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

#include <array>
#include <cmath>

namespace ui {

namespace {

// Wine's free look-alikes of the Windows fonts (Debian's fonts-wine) lie
// outside fontconfig's folders. A family the font database lacks is taken
// from there.
constexpr const char* kWineFontFolder = "/usr/share/wine/fonts";
struct StandIn {
  const char* family;
  const char* files[2];
};
constexpr StandIn kWineStandIns[] = {
    {"MS Sans Serif", {"ms_sans_serif.ttf", nullptr}},
    {"Tahoma", {"tahoma.ttf", "tahomabd.ttf"}},
};

template <std::size_t N>
QStringList families(const std::array<const char*, N>& names) {
  QStringList list;
  for (const char* name : names) list << QString::fromLatin1(name);
  return list;
}

const QStringList& sansFamilies() {
  static const QStringList list = families(window::kSansFamilies);
  return list;
}
const QStringList& tahomaFamilies() {
  static const QStringList list = families(window::kTahomaFamilies);
  return list;
}
const QStringList& timesFamilies() {
  static const QStringList list = families(window::kTimesFamilies);
  return list;
}

bool hasFamily(const QString& family) { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); }

// A character height of n pixels (cell height less internal leading) is a
// font whose em square is n pixels high, which is what a Qt pixel size sets.
QFont fontOfFamily(const QString& family, int characterHeightPx, bool bold) {
  QFont font(family);
  font.setPixelSize(characterHeightPx);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QFont designFont(const QStringList& families, int characterHeightPx, bool bold, qreal devicePixelRatio) {
  loadDesignFonts();
  return fontOfFamily(firstInstalledFamily(families, !isUnscaled(devicePixelRatio)), characterHeightPx, bold);
}

// True when family is installed with a bold face of its own.
bool hasBoldFace(const QString& family) {
  for (const QString& style : QFontDatabase::styles(family)) {
    if (QFontDatabase::bold(family, style)) return true;
  }
  return false;
}

}  // namespace

void loadDesignFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  const QDir folder(QString::fromLatin1(kWineFontFolder));
  for (const StandIn& standIn : kWineStandIns) {
    if (hasFamily(QString::fromLatin1(standIn.family))) continue;
    for (const char* file : standIn.files) {
      if (file == nullptr) continue;
      const QString path = folder.filePath(QString::fromLatin1(file));
      if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
    }
  }
}

QString firstInstalledFamily(const QStringList& families, bool scalableOnly) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : families) {
    if (!installed.contains(family, Qt::CaseInsensitive)) continue;
    if (scalableOnly && !QFontDatabase::isScalable(family)) continue;
    return family;
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

bool isUnscaled(qreal devicePixelRatio) { return std::abs(devicePixelRatio - 1.0) < 1e-6; }

QFont sansSerifFont(bool bold, qreal devicePixelRatio) {
  loadDesignFonts();
  // Wine's "MS Sans Serif" has no bold face and Qt does not embolden it, so
  // bold text takes Tahoma Bold, the closest bold design at hand.
  const QString sans = firstInstalledFamily(sansFamilies(), !isUnscaled(devicePixelRatio));
  if (bold && !hasBoldFace(sans))
    return designFont(tahomaFamilies(), window::kSansHeight, true, devicePixelRatio);
  return fontOfFamily(sans, window::kSansHeight, bold);
}

QFont tahomaFont(int characterHeightPx, qreal devicePixelRatio) {
  return designFont(tahomaFamilies(), characterHeightPx, false, devicePixelRatio);
}

QFont timesFont(int characterHeightPx, bool bold, qreal devicePixelRatio) {
  return designFont(timesFamilies(), characterHeightPx, bold, devicePixelRatio);
}

}  // namespace ui
