// The wildcard matcher on any mask and name, against the textbook table over
// the same case folding; and the name order, which must be a consistent order.
//
// Input: mask NUL name.

#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceModels.h"
#include "platform/FolderListing.h"
#include "platform/NameFolding.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// A pattern matches a name when the table says so; one that ends in ".*"
// (stars after it allowed) also matches what its part before the ".*" does.
// Empty patterns and patterns naming another folder match nothing.
bool matchesModel(std::string_view mask, std::string_view name) {
  if (mask.empty() || mask.find_first_of("/\\") != std::string_view::npos) return false;
  const std::u32string pattern = platform::foldedName(mask);
  const std::u32string folded = platform::foldedName(name);
  if (fuzzmodel::wildcardModel(pattern, folded)) return true;
  std::size_t end = pattern.size();
  while (end > 0 && pattern[end - 1] == U'*') --end;
  return end < pattern.size() && end > 0 && pattern[end - 1] == U'.' &&
         fuzzmodel::wildcardModel(std::u32string_view(pattern).substr(0, end - 1), folded);
}

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  const std::string_view mask = input.substr(0, nul);
  const std::string_view name = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);

  FUZZ_CHECK(platform::matchesPattern(mask, name) == matchesModel(mask, name));

  FUZZ_CHECK(platform::compareNamesIgnoringCase(name, name) == 0);
  FUZZ_CHECK(sign(platform::compareNamesIgnoringCase(mask, name)) ==
             -sign(platform::compareNamesIgnoringCase(name, mask)));
  return 0;
}
