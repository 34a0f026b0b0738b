// Pattern replacement on any source, find and replacement texts and flags,
// against the step-by-step model; and the one-file job on the same texts,
// against load, replace and compare done with the models.
//
// Input: one flag byte (bit 0 replace all, bit 1 ignore case, bit 2 the file
// also holds a NUL byte), then source NUL find NUL replacement.

#include "engine/PrRepl.h"
#include "engine/Replace.h"
#include "engine/TextBuffer.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/MemoryFile.h"
#include "tests/support/ReferenceModel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The text up to the first NUL, and the rest after it.
std::string_view takeField(std::string_view& input) {
  const std::size_t nul = input.find('\0');
  const std::string_view field = input.substr(0, nul);
  input = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);
  return field;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const bool replaceAll = (flags & 1) != 0;
  const bool ignoreCase = (flags & 2) != 0;
  const bool fileHoldsNul = (flags & 4) != 0;
  std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string_view source = takeField(input);
  const std::string_view find = takeField(input);
  const std::string_view replacement = input;  // the rest, NUL bytes and all

  FUZZ_CHECK(engine::upper(source) == testsupport::upperModel(source));
  FUZZ_CHECK(engine::findPosition(find, source) == testsupport::findPositionModel(find, source));
  const std::string result = engine::replace(source, find, replacement, {replaceAll, ignoreCase});
  FUZZ_CHECK(result == testsupport::replaceModel(source, find, replacement, replaceAll, ignoreCase));

  // The job always replaces every match and writes only a changed text; a
  // file holding a NUL byte is never written, as its text would lose the
  // bytes after the NUL.
  static fuzzmodel::MemoryFile file;
  std::string contents(source);
  if (fileHoldsNul) contents.append(std::string_view("\0tail\r\n", 7));
  file.set(contents);
  engine::TextBuffer buffer;
  engine::PrRepl(buffer, !ignoreCase, find, replacement, file.path());

  std::string expected = contents;
  if (contents.find('\0') == std::string::npos) {
    const std::string before = testsupport::normalisedModel(contents);
    const std::string after =
        testsupport::normalisedModel(testsupport::replaceModel(before, find, replacement, true, ignoreCase));
    if (after != before) expected = after;
  }
  FUZZ_CHECK(file.get() == expected);
  return 0;
}
