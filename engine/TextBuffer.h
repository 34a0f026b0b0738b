#pragma once
// The text buffer: a file's bytes as lines, and the lines as text again.

#include <functional>
#include <string>
#include <string_view>

namespace platform {
struct FileStamp;
}

namespace engine {

namespace detail {
using platform::FileStamp;
}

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

  // The one-file job's hold on the text, to change it where it lies rather
  // than in copies of a text of many megabytes.
  class Rework {
  public:
    // The file's bytes as read; left so, they are split into lines only when
    // the lines are asked for.
    const std::string& bytes() const { return buffer_.text_; }
    // Splits the bytes into lines (once) and returns the text, every line followed
    // by CR LF, to be changed where it lies as long as it stays in that form.
    // hadNul: the bytes held a NUL; keptBytes: the text begins with all of
    // the bytes. Throws std::bad_alloc (the bytes stay).
    std::string& splitLines(bool* hadNul, bool* keptBytes);

  private:
    friend class TextBuffer;
    explicit Rework(TextBuffer& buffer) : buffer_(buffer) {}
    TextBuffer& buffer_;
  };
  // Loads the file as loadFromFile does, but leaves its bytes unsplit, and
  // hands them to work together with the version of the file they were read
  // from. What work leaves is the buffer's text, also when it throws.
  // Throws FileOpenError, OutOfMemoryError, and what work throws.
  void rework(const std::string& path, const std::function<void(Rework&, const detail::FileStamp&)>& work);

private:
  // The lines, each followed by CR LF (split from the file's bytes first if
  // that is still to be done).
  const std::string& lines() const;
  // Keeps a file's bytes as they were read; they are split into lines only
  // when the lines are asked for. Most files a run reads hold no match and
  // are never asked for their lines.
  void keepBytes(std::string&& bytes);

  mutable std::string text_;        // the lines each followed by CR LF, or the file's bytes
  mutable bool bytesOnly_ = false;  // text_ holds the bytes, not yet split into lines
};

}  // namespace engine
