#include "ui/Fonts.h"

#include "window/FontFamily.h"
#include "window/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// True when text is drawn at its design size only: a ratio of 1.
bool isUnscaled(qreal devicePixelRatio) { return std::abs(devicePixelRatio - 1.0) < 1e-6; }

// The family window::chooseFamily picks of families from what the font
// database has, or the system's general font family when it picks none.
QString chosenFamily(std::span<const char* const> families, bool scaled) {
  const QStringList installed = QFontDatabase::families();
  const std::string chosen = window::chooseFamily(families, scaled, [&installed](std::string_view name) {
    const QString family = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (!installed.contains(family, Qt::CaseInsensitive)) return window::FaceKind::Missing;
    return QFontDatabase::isScalable(family) ? window::FaceKind::Scalable : window::FaceKind::Bitmap;
  });
  if (chosen.empty()) return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  return QString::fromUtf8(chosen.data(), static_cast<qsizetype>(chosen.size()));
}

QFont designFont(std::span<const char* const> families, int characterHeightPx, bool bold,
                 qreal devicePixelRatio) {
  loadDesignFonts();
  return fontOfFamily(chosenFamily(families, !isUnscaled(devicePixelRatio)), characterHeightPx, bold);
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
  std::vector<std::string> names;
  for (const QString& family : families) names.push_back(family.toStdString());
  std::vector<const char*> list;
  for (const std::string& name : names) list.push_back(name.c_str());
  return chosenFamily(list, scalableOnly);
}

QFont sansSerifFont(bool bold, qreal devicePixelRatio) {
  loadDesignFonts();
  // Wine's "MS Sans Serif" has no bold face and Qt does not embolden it, so
  // bold text takes Tahoma Bold, the closest bold design at hand.
  const QString sans = chosenFamily(window::kSansFamilies, !isUnscaled(devicePixelRatio));
  if (bold && !hasBoldFace(sans))
    return designFont(window::kTahomaFamilies, window::kSansHeight, true, devicePixelRatio);
  return fontOfFamily(sans, window::kSansHeight, bold);
}

QFont tahomaFont(int characterHeightPx, qreal devicePixelRatio) {
  return designFont(window::kTahomaFamilies, characterHeightPx, false, devicePixelRatio);
}

QFont timesFont(int characterHeightPx, bool bold, qreal devicePixelRatio) {
  return designFont(window::kTimesFamilies, characterHeightPx, bold, devicePixelRatio);
}

}  // namespace ui
