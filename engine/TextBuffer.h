#pragma once
// The text buffer: a file's bytes as lines, and the lines as text again.

#include <string>
#include <string_view>

namespace engine {

class TextBuffer {
public:
  // Reads the whole file and sets the text from its bytes.
  // Throws FileOpenError ("Cannot open file <path>"), OutOfMemoryError.
  void loadFromFile(const std::string& path);
  // Every line followed by CR LF.
  std::string getText() const;
  // Splits the text into lines (CR LF, lone CR, lone LF; NUL ends the text).
  void setText(std::string_view text);
  // Rewrites the file in place with getText().
  // Throws FileCreateError ("Cannot create file <path>"), StreamWriteError.
  void saveToFile(const std::string& path) const;

private:
  // The one-file job works on the text in place, without extra copies.
  friend void PrRepl(TextBuffer& buffer, bool caseSensitive, std::string_view findText,
                     std::string_view replacementText, const std::string& path);

  std::string text_;  // the lines, each followed by CR LF
};

} // namespace engine
