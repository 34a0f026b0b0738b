#pragma once
// Small, obviously correct models of the replacement and of the text a file
// becomes once loaded, for the engine tests and the fuzz targets to compare
// the engine with. They are written step by step, for clarity rather than
// speed, and share no code with the engine. Header only: the fuzz build has
// no test libraries.

#include "platform/CodePage1251.h"

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Every byte through the code page's capital table.
inline std::string upperModel(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(platform::cp1251Upper(static_cast<unsigned char>(c)));
  return out;
}

// 1-based position of the leftmost occurrence, trying every start in turn; 0
// when there is none or either text is empty.
inline std::size_t findPositionModel(std::string_view pattern, std::string_view text) {
  if (pattern.empty() || text.empty()) return 0;
  for (std::size_t start = 0; start + pattern.size() <= text.size(); ++start)
    if (text.substr(start, pattern.size()) == pattern) return start + 1;
  return 0;
}

// The replacement, one match at a time: search the (upper-cased) rest, copy
// the unconverted bytes before the match, insert the replacement, cut the
// matched bytes from both, go on after them.
inline std::string replaceModel(std::string_view source, std::string_view find, std::string_view replacement,
                                bool replaceAll, bool ignoreCase) {
  const std::string searchText = ignoreCase ? upperModel(source) : std::string(source);
  const std::string pattern = ignoreCase ? upperModel(find) : std::string(find);
  std::string_view search = searchText;
  std::string_view rest = source;
  std::string result;
  while (!search.empty()) {
    const std::size_t p = findPositionModel(pattern, search);
    if (p == 0) break;
    result.append(rest.substr(0, p - 1)).append(replacement);
    rest.remove_prefix(p - 1 + find.size());
    search.remove_prefix(p - 1 + pattern.size());
    if (!replaceAll) break;
  }
  result.append(rest);
  return result;
}

// The lines of any bytes: a line runs up to the next CR, LF or NUL; after it
// one CR, then one LF, is stepped over; a NUL or the end stops.
inline std::vector<std::string> linesModel(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  while (i < bytes.size() && bytes[i] != '\0') {
    std::size_t end = i;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n' && bytes[end] != '\0') ++end;
    lines.emplace_back(bytes.substr(i, end - i));
    i = end;
    if (i < bytes.size() && bytes[i] == '\r') ++i;
    if (i < bytes.size() && bytes[i] == '\n') ++i;
  }
  return lines;
}

// Every line followed by CR LF.
inline std::string joinedModel(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text.append(line).append("\r\n");
  return text;
}

// The text a list of lines loaded from bytes gives back.
inline std::string normalisedModel(std::string_view bytes) { return joinedModel(linesModel(bytes)); }

}  // namespace testsupport
