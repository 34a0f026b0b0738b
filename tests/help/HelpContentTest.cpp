// The help text, the panel's gradient and the two link addresses.
#include "ui/Unit2.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using namespace ui::help;

TEST(HelpText, MemoHoldsTheHelpLinesExactly) {
  const QStringList expected = {
      "",
      "",
      "",
      "",
      "",
      "",
      "   Программа предназначена для поиска и замены ",
      "однострочного или многострочного фрагмента текста в ",
      "одном или сразу в нескольких текстовых файлах.",
      "",
      "   Для замены текста во всех файлах заданной папки:",
      "   - Выберите папку с группой файлов.",
      "   - Введите тип файлов выбранной папки.",
      "   - Введите текст, который надо заменить.",
      "   - Введите текст, которым надо заменить.",
      "   - Укажите, надо ли учитывать регистр.",
      "   - Нажмите кнопку \"Все файлы\".",
      "",
      "   Для замены текста в одном файле :",
      "   - Выберите папку с нужным файлов.",
      "   - Введите тип файла в выбранной папке",
      "     (не обязательно).",
      "   - Выберите нужный файл.",
      "   - Введите текст, который надо заменить.",
      "   - Введите текст, которым надо заменить.",
      "   - Укажите, надо ли учитывать регистр.",
      "   - Нажмите кнопку \"Выбранный\".",
      "",
      "",
      "",
  };
  TForm2 help(QStringLiteral("Parloven  ver 1.4"));
  const QStringList shown = help.memo()->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(shown.size(), expected.size() + 1);  // + the closing notice
  for (qsizetype i = 0; i < expected.size(); ++i)
    EXPECT_EQ(shown[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
  EXPECT_TRUE(shown.last().contains(QStringLiteral("Parloven"))) << shown.last().toStdString();
  EXPECT_EQ(helpLines(), shown);
}

struct GradientRow {
  int y;
  int red, green, blue;
};

TEST(HelpGradient, RowColoursRoundHalvesToEven) {
  const GradientRow rows[] = {
      {0, 127, 1, 128},   // d = 255
      {1, 125, 3, 128},   // 251.458.. -> 251
      {35, 65, 63, 128},  // 131.04.. -> 131
      {36, 64, 64, 128},  // 127.5 -> 128, not 127
      {37, 62, 66, 128},  // 123.958.. -> 124
      {71, 2, 126, 128},  // 3.541.. -> 4
      {72, 0, 128, 128},  // row h: teal, below the image
  };
  for (const auto& row : rows) {
    const QColor colour = gradientColor(row.y, 72);
    EXPECT_EQ(colour, QColor(row.red, row.green, row.blue))
        << "row " << row.y << ": " << colour.red() << "," << colour.green() << "," << colour.blue();
  }
  // Another exact half: h = 2, y = 1 -> 127.5 -> 128; h = 10, y = 5 likewise.
  EXPECT_EQ(gradientColor(1, 2), QColor(64, 64, 128));
  EXPECT_EQ(gradientColor(5, 10), QColor(64, 64, 128));
  // A panel with no client height gets no shade instead of a division by zero.
  EXPECT_EQ(gradientColor(0, 0), QColor(0, 128, 128));
  EXPECT_TRUE(drawGradient(10, 0).isNull());
}

TEST(HelpGradient, DrawnImageHasOneColourPerRowAcrossItsWidth) {
  const QImage image = drawGradient(371, 72);
  ASSERT_EQ(image.size(), QSize(371, 72));
  for (int y = 0; y < 72; ++y)
    for (int x : {0, 185, 370})
      ASSERT_EQ(image.pixelColor(x, y), gradientColor(y, 72)) << "x " << x << " y " << y;
  EXPECT_EQ(image.pixelColor(0, 0), QColor(127, 1, 128));
  EXPECT_EQ(image.pixelColor(370, 36), QColor(64, 64, 128));
  EXPECT_EQ(image.pixelColor(200, 71), QColor(2, 126, 128));
}

TEST(HelpGradient, WindowDrawsItOverThePanelsWholeClientArea) {
  TForm2 help(QStringLiteral("Parloven  ver 1.4"));
  const QImage& image = help.gradientImage();
  EXPECT_EQ(image.size(), help.infoImage()->size());
  EXPECT_EQ(image.height(), 72);
  for (int y : {0, 36, 71}) {
    EXPECT_EQ(image.pixelColor(0, y), gradientColor(y, 72));
    EXPECT_EQ(image.pixelColor(image.width() - 1, y), gradientColor(y, 72));
  }
  const QImage shown = help.infoImage()->pixmap().toImage();
  EXPECT_EQ(shown.pixelColor(0, 36), QColor(64, 64, 128));
}

TEST(HelpLinks, AddressesLowerCaseOnlyLatinCapitals) {
  EXPECT_EQ(asciiLower(QStringLiteral("WWW.Ex-AMPLE.Org/Path?Q=Z")), QStringLiteral("www.ex-ample.org/path?q=z"));
  // Cyrillic and other non-ASCII capitals stay as they are.
  EXPECT_EQ(asciiLower(QStringLiteral("ПАРЛОВЕН.Ä.Rf")), QStringLiteral("ПАРЛОВЕН.Ä.rf"));
  EXPECT_EQ(siteUrl(QStringLiteral("www.Parloven.Example.org")),
            QStringLiteral("http://www.parloven.example.org"));
}

TEST(HelpLinks, MailSubjectReplacesEverySpace) {
  struct Case {
    const char* title;
    const char* subject;
  } cases[] = {
      {"Parloven  ver 1.4", "Parloven%20%20ver%201.4"},
      {"Parloven", "Parloven"},
      {" A ", "%20A%20"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mailUrl(QStringLiteral("Author@Parloven.Example.org"), QString::fromUtf8(c.title)),
              QStringLiteral("mailto:author@parloven.example.org?subject=") + QString::fromUtf8(c.subject))
        << c.title;
}

}  // namespace
