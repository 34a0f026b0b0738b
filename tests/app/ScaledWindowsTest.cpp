// Both windows on a screen scaled by 2: every text is drawn at twice its
// size in a scalable face, and the captions still fit their controls.

#include "ui/DirectoryListBox.h"
#include "ui/FileListBox.h"
#include "ui/Fonts.h"
#include "ui/LimitedLineEdit.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The rows of picture (in device pixels) that hold ink of colour: pixels at
// least 40% of the way from the background (the commonest colour) to colour,
// so that the smoothed strokes of a fractional scale count too.
int inkHeight(const QImage& picture, const QColor& colour) {
  // Converting to RGB32 lets every pixel be compared as a plain QRgb, whatever format the grab
  // produced.
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  // The background is the commonest colour in the picture; on a tie, the first one met in hash
  // order wins.
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  const double dr = colour.red() - qRed(background);
  const double dg = colour.green() - qGreen(background);
  const double db = colour.blue() - qBlue(background);
  // ink projects each pixel's offset from the background onto the line toward colour: 0 is
  // background and 1 is the colour. For a white background and colour (0,0,128), the pixel
  // (128,128,191) gives about 0.50 and counts as ink.
  const double span = dr * dr + dg * dg + db * db;
  auto ink = [&](QRgb p) {
    const double share = ((qRed(p) - qRed(background)) * dr + (qGreen(p) - qGreen(background)) * dg +
                          (qBlue(p) - qBlue(background)) * db) /
                         span;
    return share >= 0.4;
  };
  int top = -1;
  int bottom = -1;
  // Only the first inked pixel of a row matters, so the scan breaks there; top keeps the first
  // inked row and bottom the last.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (ink(image.pixel(x, y))) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
  }
  // Counts from the first to the last inked row inclusive, so rows 10 through 33 give 24; with no
  // ink it is 0.
  return top < 0 ? 0 : bottom - top + 1;
}

bool scalable(const QFont& font) {
  const QFontInfo info(font);
  // QFontInfo names the face actually matched, which can differ from the requested family when
  // that family is not installed.
  return QFontDatabase::isScalable(info.family(), info.styleName());
}

class ScaledScreen : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    // The folder and one file have Cyrillic names, so the lists show non-ASCII text.
    const QString folder = QDir(temp_.path()).filePath(QStringLiteral("Тексты"));
    QDir().mkpath(folder);
    for (const char* name : {"readme.txt", "Письмо.txt"}) {
      QFile file(QDir(folder).filePath(QString::fromUtf8(name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    window_ = std::make_unique<TForm1>(
        QFile::encodeName(QDir(temp_.path()).filePath(QStringLiteral("Parloven.ini"))).toStdString());
    window_->presenter().setFolder(QFile::encodeName(folder).toStdString());
    window_->show();
    // After showing, the window is set to its designed client size, which the geometry checks
    // below compare against.
    window_->resize(window::kDesignedClient.width, window::kDesignedClient.height);
    // main sets QT_SCALE_FACTOR to 2 only when it is unset, so a run with 1 skips these tests.
    if (window_->devicePixelRatioF() == 1.0) GTEST_SKIP() << "the screen is not scaled (QT_SCALE_FACTOR=1)";
  }

  QTemporaryDir temp_;
  std::unique_ptr<TForm1> window_;
};

TEST_F(ScaledScreen, EveryTextOfTheMainWindowIsDrawnAtTheScaledSize) {
  TForm1& w = *window_;
  const qreal ratio = w.devicePixelRatioF();
  // Ё's dots rise above the other capitals, so the measured ink spans the tallest glyphs.
  w.Edit_Find->setText(QStringLiteral("Найти Ёё"));
  struct Text {
    QWidget* control;
    QString text;
  };
  const Text texts[] = {
      {w.Lab_Drive, w.Lab_Drive->text()},     {w.Lab_Dir, w.Lab_Dir->text()},
      {w.Lab_File, w.Lab_File->text()},       {w.Lab_Count, w.Lab_Count->text()},
      {w.Lab_Mask, w.Lab_Mask->text()},       {w.Lab_Find, w.Lab_Find->text()},
      {w.Lab_Replace, w.Lab_Replace->text()}, {w.Edit_Find, w.Edit_Find->text()},
      {w.Edit_Mask, w.Edit_Mask->text()},
  };
  for (const Text& t : texts) {
    const QString name = t.control->objectName();
    EXPECT_TRUE(scalable(t.control->font()))
        << name.toStdString() << ": " << QFontInfo(t.control->font()).family().toStdString();
    // A face that does not scale keeps its glyphs at their 1x height.
    const int expected = qRound(QFontMetrics(t.control->font()).tightBoundingRect(t.text).height() * ratio);
    const int drawn = inkHeight(t.control->grab().toImage(), QColor(0, 0, 128));
    // 3 * ratio allows for smoothed edge rows; at ratio 2, an expected 24 accepts 18 through 30.
    EXPECT_NEAR(drawn, expected, 3 * ratio) << name.toStdString() << " \"" << t.text.toStdString() << "\"";
  }
  for (QWidget* control : std::initializer_list<QWidget*>{w.GBox_Path, w.CBox_Case, w.DLBox, w.FLBox, w.DCBox,
                                                          w.But_All, w.But_Cancel})
    EXPECT_TRUE(scalable(control->font())) << control->objectName().toStdString();
}

TEST_F(ScaledScreen, TheCaptionsStillFitTheirControls) {
  TForm1& w = *window_;
  for (QWidget* control : std::initializer_list<QWidget*>{w.CBox_Case, w.CBox_Multiline, w.But_All, w.But_One,
                                                          w.But_Help, w.But_Cancel})
    EXPECT_LE(control->sizeHint().width(), control->width() + 4) << control->objectName().toStdString();
  const QFontMetrics count(w.Lab_Count->font());
  // Checks the count label against a five-digit count with the longest plural form.
  EXPECT_LE(count.horizontalAdvance(QStringLiteral("Всего 10000 файла(ов)")), w.Lab_Count->width());
  const QFontMetrics box(w.GBox_Path->font());
  // 8 pixels are left for the group box frame beside its title.
  EXPECT_LE(8 + box.horizontalAdvance(w.GBox_Path->title()), w.GBox_Path->width());
  // The places stay as designed, in device-independent pixels.
  EXPECT_EQ(w.But_All->geometry(), QRect(248, 332, 88, 32));
  EXPECT_EQ(w.CBox_Multiline->geometry(), QRect(160, 288, 136, 16));
}

TEST_F(ScaledScreen, TheHelpWindowsTextsAreDrawnAtTheScaledSize) {
  TForm2 help(QStringLiteral("Parloven  ver 1.4"));
  help.show();
  const qreal ratio = help.devicePixelRatioF();
  for (QWidget* control : std::initializer_list<QWidget*>{help.memo(), help.titleLabel(), help.townDateLabel(),
                                                          help.siteLabel(), help.postLabel()})
    EXPECT_TRUE(scalable(control->font())) << QFontInfo(control->font()).family().toStdString();
  QLabel* title = help.titleLabel();
  const int expected = qRound(QFontMetrics(title->font()).tightBoundingRect(title->text()).height() * ratio);
  // The title's ink is measured in cyan, against the commonest colour of the grabbed label.
  EXPECT_NEAR(inkHeight(title->grab().toImage(), QColor(0, 255, 255)), expected, 3 * ratio);
}

}  // namespace
