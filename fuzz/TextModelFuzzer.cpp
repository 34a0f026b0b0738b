// The text buffer on any bytes: setting then getting gives the normal form
// the small model computes, a second round changes nothing, and the text is
// a sequence of lines each ended by CR LF with no stray CR, LF or NUL.
// Loading the same bytes from a file gives the same text.

#include "engine/TextBuffer.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/MemoryFile.h"
#include "tests/support/ReferenceModel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Lines made of bytes other than CR, LF and NUL, each followed by CR LF.
bool isLinesWithCrLf(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\0' || c == '\n') return false;
    if (c == '\r') {
      if (i + 1 >= text.size() || text[i + 1] != '\n') return false;
      i += 2;
    } else {
      ++i;
    }
  }
  return text.empty() || text.back() == '\n';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string expected = testsupport::normalisedModel(bytes);

  engine::TextBuffer buffer;
  buffer.setText(bytes);
  const std::string text = buffer.getText();
  FUZZ_CHECK(text == expected);
  FUZZ_CHECK(isLinesWithCrLf(text));

  buffer.setText(text);
  FUZZ_CHECK(buffer.getText() == text);

  // The file road: the same bytes read from a file give the same text.
  static fuzzmodel::MemoryFile file;
  file.set(bytes);
  engine::TextBuffer loaded;
  loaded.setText("previous\r\n");
  loaded.loadFromFile(file.path());
  FUZZ_CHECK(loaded.getText() == expected);
  return 0;
}
