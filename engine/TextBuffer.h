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

  // The lines, each followed by CR LF (split from the file's bytes first if
  // that is still to be done).
  const std::string& lines() const;
  // Keeps a file's bytes as they were read; they are split into lines only
  // when the lines are asked for. Most files a run reads hold no match and
  // are never asked for their lines.
  void keepBytes(std::string&& bytes);

  mutable std::string text_;  // the lines each followed by CR LF, or the file's bytes
  mutable bool bytesOnly_ = false;  // text_ holds the bytes, not yet split into lines
};

} // namespace engine
