// The help window's design: the help text, the panel's gradient, the link
// addresses and hints, the panel's place, the place and date line, the keys.

#include "window/HelpDesign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window::help {
namespace {

// The whole sequence is compared, including the six empty lines at the top and the three before
// the last line. Any change in spacing, blanks at a line's end or wording fails here.
TEST(HelpText, TheLinesInOrder) {
  const std::vector<std::string> expected = {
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
      "   (c) Parloven, 2026",
  };
  EXPECT_EQ(helpLines(), expected);
}

// The commented values fit d = 255 * (h - y) / h, rounded half to even. For example, y = 1 and h =
// 72 give 251.458 and so 251, while y = 36 gives exactly 127.5, which rounds to the even 128. In
// every row the expected red is d halved with the remainder dropped, green is 128 minus that red,
// and blue stays 128.
TEST(HelpGradient, RowColoursRoundHalvesToEven) {
  const struct {
    int y;
    Colour colour;
  } rows[] = {
      {0, {127, 1, 128}},   // d = 255
      {1, {125, 3, 128}},   // 251.458.. -> 251
      {35, {65, 63, 128}},  // 131.04.. -> 131
      {36, {64, 64, 128}},  // 127.5 -> 128, not 127
      {37, {62, 66, 128}},  // 123.958.. -> 124
      {71, {2, 126, 128}},  // 3.541.. -> 4
      {72, {0, 128, 128}},  // row h: teal, below the image
  };
  for (const auto& row : rows) EXPECT_EQ(gradientColour(row.y, 72), row.colour) << "row " << row.y;
  // Another exact half: h = 2, y = 1 -> 127.5 -> 128; h = 10, y = 5 likewise.
  EXPECT_EQ(gradientColour(1, 2), (Colour{64, 64, 128}));
  // With h = 10 and y = 5, d = 255 * 5 / 10 = 127.5 rounds to 128, the same colour as the middle
  // row of the 72-high panel.
  EXPECT_EQ(gradientColour(5, 10), (Colour{64, 64, 128}));
  // A panel with no client height gets no shade instead of a division by zero.
  EXPECT_EQ(gradientColour(0, 0), kTeal);
}

TEST(HelpLinks, AddressesLowerCaseOnlyLatinCapitals) {
  EXPECT_EQ(siteUrl("WWW.Ex-AMPLE.Org/Path?Q=Z"), "http://www.ex-ample.org/path?q=z");
  // Cyrillic and other non-ASCII capitals stay as they are.
  EXPECT_EQ(siteUrl("ПАРЛОВЕН.Ä.Rf"), "http://ПАРЛОВЕН.Ä.rf");
  EXPECT_EQ(siteUrl(kSiteAddress), "http://www.parloven.example.org");
}

// mailUrl writes each blank as %20, one per blank, so a run of two blanks gives two codes. Other
// characters are not encoded, and an empty title leaves nothing after "subject=".
TEST(HelpLinks, MailSubjectReplacesEveryBlank) {
  const struct {
    const char* title;
    const char* subject;
  } cases[] = {
      {"Parloven  ver 1.4", "Parloven%20%20ver%201.4"},
      {"Parloven", "Parloven"},
      {" A ", "%20A%20"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mailUrl(kMailAddress, c.title),
              std::string("mailto:author@parloven.example.org?subject=") + c.subject)
        << c.title;
}

TEST(HelpLinks, HintsNameTheAddressesOnTheirSecondLine) {
  // The hints put a CR LF between the caption and the address. The address keeps its capitals
  // here, unlike the lower-cased form that siteUrl gives.
  EXPECT_EQ(siteHint(), "Посетить сайт автора:\r\nwww.Parloven.Example.org");
  EXPECT_EQ(mailHint(), "Написать автору:\r\nAuthor@Parloven.Example.org");
  EXPECT_EQ(oneLineHint(siteHint()), "Посетить сайт автора: www.Parloven.Example.org");
  // Only a CR followed by LF becomes one blank. A lone CR or a lone LF stays as it is.
  EXPECT_EQ(oneLineHint("a\rb\nc\r\nd"), "a\rb\nc d");  // only CR LF pairs
}

// Expected values: the panel starts one pixel in from an edge 2 pixels wide, and at the edge
// itself when the edge is 1 pixel wide. From a width of 392, the panel is 372 wide with a 17-pixel
// scroll bar and a 2-pixel edge, and 377 wide with 14 and 1.
TEST(HelpPanel, InsideTheTextsEdgeAndClearOfItsScrollBar) {
  EXPECT_EQ(panelLeft(0, 2), 1);
  EXPECT_EQ(panelLeft(0, 1), 0);
  EXPECT_EQ(panelWidth(392, 17, 2), 372);
  EXPECT_EQ(panelWidth(392, 14, 1), 377);
}

// Worked through the 5-pixel measure: at 40 pixels the four characters take 20, which leaves room
// for four blanks. At 44, 24 pixels are left, still only four blanks. At 10 no room is left, yet
// one blank is kept. An empty first text gives the second text alone, with no blank.
TEST(HelpPanel, ThePlaceAndTheDateStandAtTheTwoEndsOfTheirLine) {
  // Every character 5 pixels wide.
  const auto advance = [](const std::string& text) { return static_cast<int>(text.size()) * 5; };
  EXPECT_EQ(spreadToEnds("ab", "cd", advance, 40), "ab    cd");  // 40 pixels: the whole line
  EXPECT_EQ(spreadToEnds("ab", "cd", advance, 44), "ab    cd");  // one more blank would need 45
  EXPECT_EQ(spreadToEnds("ab", "cd", advance, 10), "ab cd");     // one blank at least
  EXPECT_EQ(spreadToEnds("", "cd", advance, 40), "cd");
}

// hidesHelp accepts Escape alone. opensLink accepts Enter or Space only when every modifier flag
// is clear, including Meta and the flag for another keyboard group.
TEST(HelpKeys, EscHidesAndEnterOrSpaceWithoutModifiersOpensALink) {
  EXPECT_TRUE(hidesHelp(Key::Escape));
  EXPECT_FALSE(hidesHelp(Key::Enter));
  const struct {
    const char* what;
    Key key;
    Modifiers modifiers;
    bool opens;
  } cases[] = {
      {"Enter", Key::Enter, {}, true},
      {"Space", Key::Space, {}, true},
      {"Ctrl+Enter", Key::Enter, {.control = true}, false},
      {"Shift+Space", Key::Space, {.shift = true}, false},
      {"Alt+Enter", Key::Enter, {.alt = true}, false},
      {"Meta+Enter", Key::Enter, {.meta = true}, false},
      {"Enter in another keyboard group", Key::Enter, {.other = true}, false},
      {"Esc", Key::Escape, {}, false},
      {"another key", Key::Other, {}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(opensLink(c.key, c.modifiers), c.opens) << c.what;
}

}  // namespace
}  // namespace window::help
