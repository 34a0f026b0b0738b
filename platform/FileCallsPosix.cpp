#include "platform/FileCalls.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

int fd(NativeFile file) { return static_cast<int>(file); }

long long nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

void describe(const struct stat& st, FileInfo& info) {
  info.kind = S_ISREG(st.st_mode)   ? FileInfo::Kind::Regular
              : S_ISDIR(st.st_mode) ? FileInfo::Kind::Folder
                                    : FileInfo::Kind::Other;
  info.readOnly = (st.st_mode & S_IWUSR) == 0;
  info.permissions = st.st_mode & 07777;
  info.stamp.volume = static_cast<std::uint64_t>(st.st_dev);
  info.stamp.id = static_cast<std::uint64_t>(st.st_ino);
  info.stamp.size = st.st_size;
  info.stamp.modified = nanoseconds(st.st_mtim);
  info.stamp.changed = nanoseconds(st.st_ctim);
}

// Takes a whole-file lock without waiting. Only another holder of a
// conflicting lock counts as a refusal: file systems without locks let us on.
bool lockOrRefused(int handle, int operation) {
  while (::flock(handle, operation | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno != EWOULDBLOCK;
  }
  return true;
}

// O_NONBLOCK: opening a pipe or a device never waits for a peer.
NativeFile openFile(const std::string& path, OpenFor how, SystemError& error) {
  constexpr int kAlways = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  int flags = 0;
  mode_t mode = 0;
  int lock = 0;
  switch (how) {
    case OpenFor::Reading:
      flags = O_RDONLY;
      lock = LOCK_SH;
      break;
    case OpenFor::ReadingShared:
      flags = O_RDONLY;
      break;
    case OpenFor::Rewriting:
      flags = O_RDWR;
      lock = LOCK_EX;
      break;
    case OpenFor::Creating:
      flags = O_RDWR | O_CREAT | O_EXCL;
      mode = 0666;
      lock = LOCK_EX;
      break;
    case OpenFor::CreatingPrivate:
      flags = O_RDWR | O_CREAT | O_EXCL;
      mode = 0600;
      break;
  }
  int handle = -1;
  do {
    handle = ::open(path.c_str(), flags | kAlways, mode);
  } while (handle < 0 && errno == EINTR);
  if (handle < 0) {
    error = errno;
    return kNoFile;
  }
  // Only a regular file is refused for a lock held elsewhere: a folder or a
  // device gives itself away to the caller's look at the file's kind. The
  // kind is asked only then, so that opening a file costs no extra call.
  if (lock != 0 && !lockOrRefused(handle, lock)) {
    struct stat st {};
    if (::fstat(handle, &st) == 0 && S_ISREG(st.st_mode)) {
      ::close(handle);
      error = EWOULDBLOCK;
      return kNoFile;
    }
  }
  // Reads and writes of regular files wait for the disk as usual (open set
  // no status flag but O_NONBLOCK).
  ::fcntl(handle, F_SETFL, 0);
  error = 0;
  return handle;
}

SystemError infoOf(NativeFile file, FileInfo& info) {
  struct stat st {};
  if (::fstat(fd(file), &st) != 0) return errno;
  describe(st, info);
  return 0;
}

long long readSome(NativeFile file, char* data, std::size_t size, SystemError& error) {
  for (;;) {
    const ssize_t n = ::read(fd(file), data, size);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    error = errno;
    return -1;
  }
}

long long readSomeAt(NativeFile file, char* data, std::size_t size, long long offset, SystemError& error) {
  for (;;) {
    const ssize_t n = ::pread(fd(file), data, size, static_cast<off_t>(offset));
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    error = errno;
    return -1;
  }
}

long long writeSomeAt(NativeFile file, const char* data, std::size_t size, long long offset, SystemError& error) {
  for (;;) {
    const ssize_t n = ::pwrite(fd(file), data, size, static_cast<off_t>(offset));
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    error = errno;
    return -1;
  }
}

// Result of a call that gives 0 or -1 and errno, repeated while interrupted.
template <typename Call>
SystemError repeated(Call call) {
  while (call() != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

SystemError reserveRoom(NativeFile file, long long offset, long long length) {
  return repeated([&] {
    return ::fallocate(fd(file), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset), static_cast<off_t>(length));
  });
}

SystemError flushData(NativeFile file) {
  return repeated([&] { return ::fdatasync(fd(file)); });
}

SystemError truncateTo(NativeFile file, long long size) {
  return repeated([&] { return ::ftruncate(fd(file), static_cast<off_t>(size)); });
}

SystemError touchNow(NativeFile file) {
  return repeated([&] { return ::futimens(fd(file), nullptr); });
}

SystemError setMode(NativeFile file, unsigned permissions) {
  return repeated([&] { return ::fchmod(fd(file), static_cast<mode_t>(permissions)); });
}

// Never repeated: the descriptor is gone after the first try, whatever it said.
SystemError closeFile(NativeFile file) { return ::close(fd(file)) == 0 ? 0 : errno; }

SystemError pathInfoOf(const std::string& path, FileInfo& info) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno;
  describe(st, info);
  return 0;
}

SystemError renameOver(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

SystemError removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

SystemError flushFolderEntries(const std::string& folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return errno;
  const SystemError error = repeated([&] { return ::fsync(handle); });
  ::close(handle);
  return error;
}

constexpr FileCalls kSystemCalls{openFile,    infoOf,     readSome,   readSomeAt, writeSomeAt,
                                 reserveRoom, flushData,  truncateTo, touchNow,   setMode,
                                 closeFile,   pathInfoOf, renameOver, removeFile, flushFolderEntries};

}  // namespace

const FileCalls& systemFileCalls() { return kSystemCalls; }

bool isMissingError(SystemError error) { return error == ENOENT; }

// Each of the spellings file systems use for "cannot reserve".
bool isUnsupportedError(SystemError error) {
  return error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS || error == EINVAL;
}

bool isExistsError(SystemError error) { return error == EEXIST; }

SystemError outOfRoomError() { return ENOSPC; }

SystemError unsupportedError() { return EOPNOTSUPP; }

std::string linkTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return std::string();
  std::string target = resolved;
  std::free(resolved);
  return target;
}

std::string processTag() { return std::to_string(::getpid()); }

}  // namespace platform
