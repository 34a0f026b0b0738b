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
  // Implementation is the engine's own choice.
  std::string text_;  // normalised form: every line followed by CR LF
};

} // namespace engine
