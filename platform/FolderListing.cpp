#include "platform/FolderListing.h"

#include "platform/IoError.h"
#include "platform/NameFolding.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A pattern made ready for matching: its folded characters, and when it ends
// in ".*" (after any further stars) the shorter form that lets a name without
// that dot match too, as "readme.*" matches "readme" and "*.*" every name.
struct CompiledPattern {
  std::u32string full;
  std::optional<std::u32string> withoutDotStar;
};

bool holdsPathSeparator(std::string_view pattern) {
  return pattern.find('/') != std::string_view::npos || pattern.find('\\') != std::string_view::npos;
}

// Greedy matching with one remembered star: on a mismatch the last star takes
// one more character and matching resumes after it. Each resume moves the
// star's start forward, so the time is bounded by |pattern| * |name|.
bool matchFolded(std::u32string_view pattern, std::u32string_view name) {
  constexpr std::size_t none = std::u32string_view::npos;
  std::size_t p = 0, n = 0, starP = none, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == U'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (starP != none) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*') ++p;
  return p == pattern.size();
}

// Empty patterns and patterns holding a path separator match nothing and give
// no compiled pattern.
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

// Order of folded characters: by code point, except that the Russian ё
// comes right after е, where the alphabet has it, instead of after я.
std::uint32_t sortWeight(char32_t c) {
  constexpr char32_t ie = U'е', io = U'ё';
  return c == io ? static_cast<std::uint32_t>(ie) * 2 + 1 : static_cast<std::uint32_t>(c) * 2;
}

int compareFolded(std::u32string_view a, std::u32string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] == b[i]) continue;
    return sortWeight(a[i]) < sortWeight(b[i]) ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Opens folder for reading its entries; the folder must exist, be a folder
// and be readable, else IoError with the system's error number.
DirHandle openFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw IoError(errno);
  DIR* dir = fdopendir(fd);
  if (!dir) {
    const int error = errno;
    close(fd);
    throw IoError(error);
  }
  return DirHandle(dir);
}

// Calls visit(entry) for every entry of dir; an error while reading throws.
template <typename Visit>
void forEachEntry(DIR* dir, Visit visit) {
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(dir);
    if (!entry) {
      if (errno != 0) throw IoError(errno);
      return;
    }
    visit(*entry);
  }
}

// The kind of what entry names, following a link: S_IFREG, S_IFDIR, ... or 0
// when it cannot be told (a broken link). stat is called only when the entry
// itself does not tell.
mode_t entryKind(DIR* dir, const dirent& entry) {
  switch (entry.d_type) {
    case DT_REG:
      return S_IFREG;
    case DT_DIR:
      return S_IFDIR;
    case DT_LNK:
    case DT_UNKNOWN: {
      struct stat st;
      if (fstatat(dirfd(dir), entry.d_name, &st, 0) != 0) return 0;
      return st.st_mode & S_IFMT;
    }
    default:
      return S_IFIFO;  // sockets, devices, pipes: none of them a file or folder
  }
}

bool isHidden(const char* name) { return name[0] == '.'; }

struct SortEntry {
  std::u32string key;
  std::string name;
  unsigned copies;
};

// Case ignored; names equal ignoring case are ordered by their bytes, so the
// order never depends on the order the folder gives.
void sortEntries(std::vector<SortEntry>& entries) {
  std::sort(entries.begin(), entries.end(), [](const SortEntry& a, const SortEntry& b) {
    const int c = compareFolded(a.key, b.key);
    return c != 0 ? c < 0 : a.name < b.name;
  });
}

std::vector<std::string> flatten(std::vector<SortEntry>& entries) {
  std::size_t total = 0;
  for (const SortEntry& e : entries) total += e.copies;
  std::vector<std::string> names;
  names.reserve(total);
  for (SortEntry& e : entries) {
    for (unsigned k = 1; k < e.copies; ++k) names.push_back(e.name);
    names.push_back(std::move(e.name));
  }
  return names;
}

}  // namespace

bool matchesPattern(std::string_view patternUtf8, std::string_view name) {
  const std::optional<CompiledPattern> pattern = compilePattern(patternUtf8);
  return pattern && matchesCompiled(*pattern, foldedName(name));
}

int compareNamesIgnoringCase(std::string_view a, std::string_view b) {
  return compareFolded(foldedName(a), foldedName(b));
}

namespace {

std::vector<CompiledPattern> compileMask(std::string_view maskUtf8) {
  std::vector<CompiledPattern> patterns;
  for (std::size_t start = 0;;) {
    const std::size_t semicolon = maskUtf8.find(';', start);
    const std::size_t end = semicolon == std::string_view::npos ? maskUtf8.size() : semicolon;
    if (auto pattern = compilePattern(maskUtf8.substr(start, end - start)))
      patterns.push_back(std::move(*pattern));
    if (semicolon == std::string_view::npos) break;
    start = semicolon + 1;
  }
  return patterns;
}

// One reading of folder: the files that patterns match, and the subfolders
// when asked for. stat is called only for links and entries of unknown kind,
// and for those only when they could still be listed.
FolderContents readEntries(const std::string& folder, const std::vector<CompiledPattern>& patterns,
                           bool withSubfolders, const ListingWatch& watch) {
  DirHandle dir = openFolder(folder);
  if (patterns.empty() && !withSubfolders) return {};

  std::vector<SortEntry> files;
  std::vector<SortEntry> folders;
  std::size_t found = 0;
  const bool watched = watch.names > 0 && watch.reached;
  forEachEntry(dir.get(), [&](const dirent& entry) {
    if (isHidden(entry.d_name)) return;  // also "." and ".."
    const unsigned char type = entry.d_type;
    const bool resolved = type != DT_LNK && type != DT_UNKNOWN;
    const bool maybeFile = type == DT_REG || !resolved;
    const bool maybeFolder = withSubfolders && (type == DT_DIR || !resolved);
    if (!maybeFile && !maybeFolder) return;
    std::u32string key = foldedName(entry.d_name);
    unsigned copies = 0;
    if (maybeFile)
      for (const CompiledPattern& pattern : patterns)
        if (matchesCompiled(pattern, key)) ++copies;
    if (copies == 0 && !maybeFolder) return;
    const mode_t kind = entryKind(dir.get(), entry);
    if (kind == S_IFREG && copies > 0) {
      files.push_back(SortEntry{std::move(key), std::string(entry.d_name), copies});
      const std::size_t before = found;
      found += copies;
      if (watched && before < watch.names && found >= watch.names) watch.reached();
    } else if (kind == S_IFDIR && withSubfolders)
      folders.push_back(SortEntry{std::move(key), std::string(entry.d_name), 1});
  });
  sortEntries(files);
  sortEntries(folders);
  return FolderContents{flatten(files), flatten(folders)};
}

}  // namespace

std::vector<std::string> listFiles(const std::string& folder, std::string_view maskUtf8,
                                   const ListingWatch& watch) {
  return readEntries(folder, compileMask(maskUtf8), false, watch).files;
}

std::vector<std::string> listSubfolders(const std::string& folder) {
  return readEntries(folder, {}, true, ListingWatch{}).subfolders;
}

FolderContents readFolder(const std::string& folder, std::string_view maskUtf8, const ListingWatch& watch) {
  return readEntries(folder, compileMask(maskUtf8), true, watch);
}

bool directoryExists(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool fileExists(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
