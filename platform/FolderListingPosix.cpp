#include "platform/FolderListing.h"

#include "platform/FolderListingSystem.h"
#include "platform/IoError.h"
#include "platform/NameFolding.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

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

}  // namespace

namespace listing {

// Every entry is matched here against matchesPattern's rules. stat is called
// only for links and entries of unknown kind, and for those only when they
// could still be listed.
void readFolderInto(const std::string& folder, const std::vector<std::string_view>& maskPatterns,
                    bool withSubfolders, FoundNames& found) {
  DirHandle dir = openFolder(folder);
  std::vector<CompiledPattern> patterns;
  for (const std::string_view pattern : maskPatterns)
    if (auto compiled = compilePattern(pattern)) patterns.push_back(std::move(*compiled));
  if (patterns.empty() && !withSubfolders) return;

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
    if (kind == S_IFREG && copies > 0)
      found.addFile(std::move(key), std::string(entry.d_name), copies);
    else if (kind == S_IFDIR && withSubfolders)
      found.addFolder(std::move(key), std::string(entry.d_name));
  });
}

}  // namespace listing

bool directoryExists(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool fileExists(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
