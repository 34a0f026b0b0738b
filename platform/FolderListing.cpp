/*
 * Collects and orders the names one folder reading finds, for the system-specific readers that
 * call back into it. The three public listings go through read, which splits the mask at ';', lets
 * that system's readFolderInto fill a FoundNames, then sorts both lists. Names and patterns are
 * compared only after foldedName has turned them into case-folded code points, both when matching
 * wildcards and when sorting. FoundNames counts files as they arrive so the watch can fire
 * mid-reading, and sorted() then consumes its entries.
 */
#include "platform/FolderListing.h"

#include "platform/FolderListingSystem.h"
#include "platform/NameFolding.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace listing {
namespace {

// Greedy matching with one remembered star: on a mismatch the last star takes
// one more character and matching resumes after it. Each resume moves the
// star's start forward, so the time is bounded by |pattern| * |name|.
bool matchFolded(std::u32string_view pattern, std::u32string_view name) {
  constexpr std::size_t none = std::u32string_view::npos;
  // starP is none until a star is seen; starN is the first name position the current star has not
  // yet absorbed.
  std::size_t p = 0, n = 0, starP = none, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == U'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (starP != none) {
      // Example: pattern "a*b", name "axb": 'a' matches, the star records starN 1, 'b' fails on
      // 'x', so the star takes 'x', n becomes 2, and 'b' then matches.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*') ++p;
  return p == pattern.size();
}

// Order of folded characters: by code point, except that the Russian ё
// comes right after е, where the alphabet has it, instead of after я.
std::uint32_t sortWeight(char32_t c) {
  constexpr char32_t ie = U'е', io = U'ё';
  // Doubling every code point leaves a free odd weight just after е, which ё takes; distinct
  // characters never share a weight.
  return c == io ? static_cast<std::uint32_t>(ie) * 2 + 1 : static_cast<std::uint32_t>(c) * 2;
}

int compareFolded(std::u32string_view a, std::u32string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] == b[i]) continue;
    return sortWeight(a[i]) < sortWeight(b[i]) ? -1 : 1;
  }
  // When one name is a prefix of the other, the shorter sorts first.
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

std::vector<std::string_view> maskPatterns(std::string_view maskUtf8) {
  std::vector<std::string_view> patterns;
  for (std::size_t start = 0;;) {
    const std::size_t semicolon = maskUtf8.find(';', start);
    const std::size_t end = semicolon == std::string_view::npos ? maskUtf8.size() : semicolon;
    // Empty parts, as between ";;", are dropped, so an empty mask yields no patterns.
    if (end > start) patterns.push_back(maskUtf8.substr(start, end - start));
    if (semicolon == std::string_view::npos) break;
    start = semicolon + 1;
  }
  return patterns;
}

bool holdsPathSeparator(std::string_view pattern) {
  return pattern.find('/') != std::string_view::npos || pattern.find('\\') != std::string_view::npos;
}

std::optional<CompiledPattern> compilePattern(std::string_view patternUtf8) {
  if (patternUtf8.empty() || holdsPathSeparator(patternUtf8)) return std::nullopt;
  CompiledPattern compiled{foldedName(patternUtf8), std::nullopt};
  const std::u32string& f = compiled.full;
  std::size_t end = f.size();
  while (end > 0 && f[end - 1] == U'*') --end;
  if (end < f.size() && end > 0 && f[end - 1] == U'.') compiled.withoutDotStar = f.substr(0, end - 1);
  return compiled;
}

bool matchesCompiled(const CompiledPattern& pattern, std::u32string_view foldedName) {
  return matchFolded(pattern.full, foldedName) ||
         (pattern.withoutDotStar && matchFolded(*pattern.withoutDotStar, foldedName));
}

void FoundNames::addFile(std::u32string key, std::string name, unsigned copies) {
  files_.push_back(Entry{std::move(key), std::move(name), copies});
  const std::size_t before = filesFound_;
  filesFound_ += copies;
  // Fires only on the call that crosses the count: names 3, before 2, copies 2 gives 4 and fires;
  // every later call has before at 3 or more.
  if (watch_.names > 0 && watch_.reached && before < watch_.names && filesFound_ >= watch_.names)
    watch_.reached();
}

void FoundNames::addFolder(std::u32string key, std::string name) {
  folders_.push_back(Entry{std::move(key), std::move(name), 1});
}

// Case ignored; names equal ignoring case are ordered by their bytes, so the
// order never depends on the order the folder gives.
std::vector<std::string> FoundNames::sortedNames(std::vector<Entry>& entries) {
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    const int c = compareFolded(a.key, b.key);
    // Byte order breaks ties between names equal ignoring case.
    return c != 0 ? c < 0 : a.name < b.name;
  });
  std::size_t total = 0;
  for (const Entry& e : entries) total += e.copies;
  std::vector<std::string> names;
  names.reserve(total);
  for (Entry& e : entries) {
    // Copies before the last are copied; the last moves the name out.
    for (unsigned k = 1; k < e.copies; ++k) names.push_back(e.name);
    names.push_back(std::move(e.name));
  }
  return names;
}

// Moves the names out of files_ and folders_, so the entries are spent afterwards.
FolderContents FoundNames::sorted() { return FolderContents{sortedNames(files_), sortedNames(folders_)}; }

}  // namespace listing

bool matchesPattern(std::string_view patternUtf8, std::string_view name) {
  const std::optional<listing::CompiledPattern> pattern = listing::compilePattern(patternUtf8);
  // The pattern is compiled anew on each call; an empty pattern or one holding a separator matches
  // nothing.
  return pattern && listing::matchesCompiled(*pattern, foldedName(name));
}

int compareNamesIgnoringCase(std::string_view a, std::string_view b) {
  return listing::compareFolded(foldedName(a), foldedName(b));
}

namespace {

FolderContents read(const std::string& folder, std::string_view maskUtf8, bool withSubfolders,
                    const ListingWatch& watch) {
  listing::FoundNames found(watch);
  listing::readFolderInto(folder, listing::maskPatterns(maskUtf8), withSubfolders, found);
  return found.sorted();
}

}  // namespace

std::vector<std::string> listFiles(const std::string& folder, std::string_view maskUtf8,
                                   const ListingWatch& watch) {
  return read(folder, maskUtf8, false, watch).files;
}

std::vector<std::string> listSubfolders(const std::string& folder) {
  // An empty mask gives no file patterns, so only subfolders are gathered, though the folder is
  // still read.
  return read(folder, {}, true, ListingWatch{}).subfolders;
}

FolderContents readFolder(const std::string& folder, std::string_view maskUtf8, const ListingWatch& watch) {
  return read(folder, maskUtf8, true, watch);
}

}  // namespace platform
