// The private-profile reader and writer on any file contents, the settings
// file's loading on the same contents, and the integer and rectangle rules on
// any text.
//
// Input: section NUL key NUL value NUL contents. The value is also the text
// given to the integer and rectangle rules, and its lines are written as a
// list section.

#include "fuzz/FuzzCheck.h"
#include "fuzz/MemoryFile.h"
#include "fuzz/ReferenceModels.h"
#include "platform/PrivateProfile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsValues.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::ProfileEntry;
namespace profile = platform::profile;

std::string_view takeField(std::string_view& input) {
  const std::size_t nul = input.find('\0');
  const std::string_view field = input.substr(0, nul);
  input = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);
  return field;
}

bool sameAsciiName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool isPlainName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// What a lookup of key must give, going by the entries of its section and
// by the line-at-a-time model.
void checkLookupAgreesWithEntries(std::string_view contents, std::string_view section, std::string_view key) {
  const std::vector<ProfileEntry> entries = profile::sectionEntries(contents, section);
  for (const ProfileEntry& e : entries) FUZZ_CHECK(e.value.size() <= platform::kProfileValueMax);
  std::string value;
  const bool found = profile::findValue(contents, section, key, value);
  const ProfileEntry* first = nullptr;
  for (const ProfileEntry& e : entries)
    if (sameAsciiName(e.key, key)) {
      first = &e;
      break;
    }
  FUZZ_CHECK(found == (first != nullptr));
  if (found) FUZZ_CHECK(value == first->value);
  const std::optional<std::string> model = fuzzmodel::profileLookupModel(contents, section, key);
  FUZZ_CHECK(found == model.has_value());
  if (found) FUZZ_CHECK(value == *model);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view section = takeField(input);
  const std::string_view key = takeField(input);
  const std::string_view value = takeField(input);
  const std::string contents(input);  // the rest, any bytes

  // Reading: lookups agree with the section's entries; list sections of any
  // shape (a huge Count, missing or repeated items) are read in linear time.
  checkLookupAgreesWithEntries(contents, section, key);
  checkLookupAgreesWithEntries(contents, "Option", "PosSize");
  if (auto lines = settings::listLines(profile::sectionEntries(contents, section)))
    FUZZ_CHECK(lines->size() <= contents.size());
  const bool otherSection = !sameAsciiName(section, "Option");
  const std::vector<ProfileEntry> optionBefore = profile::sectionEntries(contents, "Option");

  // Writing one value: it reads back as the reading rules say, and the
  // entries of another section stay as they were.
  std::string written = contents;
  if (profile::setValue(written, section, key, value)) {
    std::string readBack;
    FUZZ_CHECK(profile::findValue(written, section, key, readBack));
    FUZZ_CHECK(readBack == fuzzmodel::profileReadModel(fuzzmodel::profileStoredModel(value)));
    if (otherSection) FUZZ_CHECK(profile::sectionEntries(written, "Option") == optionBefore);
  } else {
    FUZZ_CHECK(written == contents);
    FUZZ_CHECK(!(isPlainName(section) && isPlainName(key)));
  }

  // Writing the value's lines as a list section: the same lines come back,
  // each as the reading rules give it, the missing-item marker skipped.
  const std::vector<std::string> lines = settings::textLines(value);
  std::string listed = contents;
  if (profile::replaceSection(listed, section, settings::listEntries(lines))) {
    std::vector<std::string> expected;
    for (const std::string& line : lines) {
      std::string read = fuzzmodel::profileReadModel(fuzzmodel::profileStoredModel(line));
      if (read != settings::kMissingItem) expected.push_back(std::move(read));
    }
    const auto readLines = settings::listLines(profile::sectionEntries(listed, section));
    FUZZ_CHECK(readLines.has_value());
    FUZZ_CHECK(*readLines == expected);
    if (otherSection) FUZZ_CHECK(profile::sectionEntries(listed, "Option") == optionBefore);
  } else {
    FUZZ_CHECK(listed == contents);
  }

  // Loading the settings from a file holding these contents.
  static fuzzmodel::MemoryFile file;
  file.set(contents);
  const settings::Settings loaded = settings::SettingsFile(file.path()).load();
  FUZZ_CHECK(loaded.bounds.has_value());

  // The integer conversion and the rectangle rule.
  FUZZ_CHECK(settings::parseInt(value) == fuzzmodel::parseIntModel(value));
  const settings::Rect fallback{200, 200, 800, 600};
  const settings::Rect rect = settings::parseRect(value, fallback);
  const fuzzmodel::RectModel model = fuzzmodel::parseRectModel(value, {{200, 200, 800, 600}});
  FUZZ_CHECK(rect == (settings::Rect{model.field[0], model.field[1], model.field[2], model.field[3]}));
  if (contents.size() >= 16) {
    // Every rectangle whose fields fit in the 10 characters a field is cut
    // to reads back as written; only numbers below -999999999 need 11.
    std::int32_t f[4];
    std::memcpy(f, contents.data(), sizeof f);
    for (std::int32_t& v : f) v = std::max(v, -999999999);
    const settings::Rect any{f[0], f[1], f[2], f[3]};
    FUZZ_CHECK(settings::parseRect(settings::rectText(any), fallback) == any);
  }
  return 0;
}
