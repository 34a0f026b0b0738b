/*
 * Builds the help window's texts, links, panel colours and key rules from the constants of
 * HelpDesign.h. The usage text is made once and reused; the hints and URLs are built fresh from
 * the site and mail addresses on each call. The gradient, panel-fitting and line-spreading helpers
 * are plain arithmetic that the face calls while it draws, passing in its own measures: frame and
 * scroll bar widths and a text measuring function.
 */
#include "window/HelpDesign.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace window::help {

namespace {

// Nearest integer, exact halves going to the even neighbour; independent of
// the floating-point environment's rounding mode.
double roundHalfEven(double x) {
  // Compares with one half directly instead of calling std::round or std::nearbyint. Examples: 2.5
  // gives 2, 3.5 gives 4, 2.6 gives 3. For a negative half such as -2.5, lower is -3, fmod gives
  // -1, so the result is -2.
  const double lower = std::floor(x);
  const double fraction = x - lower;
  if (fraction > 0.5) return lower + 1;
  if (fraction < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1;
}

}  // namespace

const std::vector<std::string>& helpLines() {
  // The static is built on the first call and returned by reference afterwards. The six empty
  // entries come before the usage lines.
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> l(6);  // under the panel
    for (const char* line : {"   Программа предназначена для поиска и замены ",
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
                             "   (c) Parloven, 2026"})
      l.emplace_back(line);
    return l;
  }();
  return lines;
}

std::string siteHint() { return std::string("Посетить сайт автора:\r\n") + kSiteAddress; }

std::string mailHint() { return std::string("Написать автору:\r\n") + kMailAddress; }

// Each CR LF pair becomes one blank, and the loop skips its LF. A lone CR or LF is copied as it
// is. Near the end, substr returns fewer than two bytes, so the comparison simply fails.
std::string oneLineHint(std::string_view hint) {
  std::string line;
  for (std::size_t at = 0; at < hint.size(); ++at) {
    if (hint.substr(at, 2) == "\r\n") {
      line += ' ';
      ++at;
    } else {
      line += hint[at];
    }
  }
  return line;
}

std::string siteUrl(std::string_view site) { return "http://" + platform::asciiLower(site); }

std::string mailUrl(std::string_view mail, std::string_view title) {
  std::string subject;
  // Only blanks are escaped; every other byte of the title is copied unchanged.
  for (const char c : title) subject += c == ' ' ? std::string("%20") : std::string(1, c);
  return "mailto:" + platform::asciiLower(mail) + "?subject=" + subject;
}

// The byte d is halved with integer division. Example: at y 0, d is 255, giving (127, 1, 128). At
// y 37 of 74, 127.5 rounds to even 128, giving (64, 64, 128). At y equal to h, d is 0, giving (0,
// 128, 128). Rows below the panel clamp to 0.
Colour gradientColour(int y, int h) {
  if (h <= 0) return kTeal;  // no rows to shade
  const double shade = std::clamp(roundHalfEven((1.0 - double(y) / double(h)) * 255.0), 0.0, 255.0);
  const auto d = static_cast<std::uint8_t>(shade);
  return Colour{d / 2, 128 - d / 2, 128};
}

// Example: memo at x 0 with a 2-pixel edge gives left 1. A 392-wide memo with a 17-pixel bar and
// 2-pixel edges gives width 392 - 17 - 4 + 1 = 372.
int panelLeft(int memoLeft, int edge) { return edge + memoLeft - 1; }

int panelWidth(int memoWidth, int vScroll, int edge) { return memoWidth - vScroll - 2 * edge + 1; }

// Blanks go in just after left, one at a time, while the text with one more blank still measures
// no more than width. So the result is the widest that fits, with one blank at the least. An empty
// left returns right with no blanks before it.
std::string spreadToEnds(const std::string& left, const std::string& right,
                         const std::function<int(const std::string&)>& advance, int width) {
  if (left.empty()) return right;
  std::string text = left + ' ' + right;
  while (advance(text + ' ') <= width) text.insert(left.size(), 1, ' ');
  return text;
}

bool hidesHelp(Key key) { return key == Key::Escape; }

// Modifiers::any counts the toolkit's other modifiers too, so Enter with a group switch held opens
// nothing.
bool opensLink(Key key, Modifiers modifiers) {
  return (key == Key::Enter || key == Key::Space) && !modifiers.any();
}

}  // namespace window::help
