#include "engine/FileIo.h"

#include "engine/Errors.h"
#include "engine/LargeBuffer.h"
#include "platform/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <new>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::detail {
namespace {

int systemFallocate(int fd, int mode, off_t offset, off_t length) {
  return ::fallocate(fd, mode, offset, length);
}

// Files are closed through writeCalls(), where tests can see a late error.
platform::FileDescriptor openedFile(int fd) { return platform::FileDescriptor(fd, writeCalls().close); }

// Takes a whole-file lock without waiting. Only another holder of a
// conflicting lock counts as a refusal: file systems without locks let us on.
bool lockOrRefused(int fd, int operation) {
  while (::flock(fd, operation | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno != EWOULDBLOCK;
  }
  return true;
}

// Reads up to size bytes at offset; fewer only at the end of the file.
// Returns the count read, or -1 on an error.
long long readAt(int fd, char* data, std::size_t size, off_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long long>(done);
}

// Writes all of [data, data + size) at offset; done tells how far it got.
bool writeAt(int fd, const char* data, std::size_t size, off_t offset, std::size_t& done) {
  done = 0;
  while (done < size) {
    const ssize_t n = writeCalls().pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool truncateTo(int fd, off_t size) {
  while (writeCalls().ftruncate(fd, size) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Waits until the written data is on the disk; false when the file system
// reports that it could not be stored.
bool makeDurable(int fd) {
  while (writeCalls().fdatasync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Reserves room for [offset, offset + length) without changing the file's
// size: until real bytes are written there, a crash leaves the file as long
// as it was. Returns 0, or the error number; EOPNOTSUPP when the file system
// cannot reserve.
int reserve(int fd, off_t offset, off_t length) {
  while (writeCalls().fallocate(fd, FALLOC_FL_KEEP_SIZE, offset, length) != 0) {
    if (errno == EINTR) continue;
    if (errno == ENOSYS || errno == EINVAL || errno == ENOTSUP) return EOPNOTSUPP;
    return errno;
  }
  return 0;
}

FileStamp stampOf(const struct stat& st) {
  FileStamp stamp;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modified = st.st_mtim;
  stamp.changed = st.st_ctim;
  return stamp;
}

bool sameVersion(const FileStamp& a, const FileStamp& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec &&
         a.changed.tv_sec == b.changed.tv_sec && a.changed.tv_nsec == b.changed.tv_nsec;
}

// Where a and b first differ (the shorter size when one begins the other).
std::size_t firstDifference(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  constexpr std::size_t kBlock = 4096;
  std::size_t i = 0;
  while (i + kBlock <= n && std::memcmp(a.data() + i, b.data() + i, kBlock) == 0) i += kBlock;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// The rest of writeFileInPlace, once the file is open.
void writeOpenFile(platform::FileDescriptor& fd, const std::string& path, bool created, std::string_view bytes,
                   SaveOptions options) {
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) throw FileCreateError(path);
  // Owner-write bit clear: read-only, whoever we are.
  if (!created && (st.st_mode & S_IWUSR) == 0) throw FileCreateError(path);
  if (!lockOrRefused(fd.get(), LOCK_EX)) throw FileCreateError(path);

  const off_t oldSize = st.st_size;
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<off_t>::max())) throw OutOfMemoryError();
  const auto newSize = static_cast<off_t>(bytes.size());

  // The old bytes that the new ones will cover: where they first differ
  // from the new ones (nothing before it is written), and the old bytes from
  // there on, to put back if writing fails.
  const auto covered = static_cast<std::size_t>(std::min(oldSize, newSize));
  std::size_t from = 0;
  std::string readBack;
  std::string_view old;  // the old bytes [from, covered), unless they are made on request
  const bool sameFile = sameVersion(options.previousStamp, stampOf(st));
  const bool made = options.makePrevious && options.previousFrom <= covered &&
                    options.previousSize == static_cast<std::size_t>(oldSize) && sameFile;
  constexpr std::size_t kChunk = 64 * 1024;
  std::string chunk;
  if (made) {
    try {
      chunk.resize(kChunk);
    } catch (const std::bad_alloc&) {
      throw OutOfMemoryError();
    }
    from = options.previousFrom;
    while (from < covered) {
      const std::size_t n = std::min(kChunk, covered - from);
      options.makePrevious(from, n, chunk.data());
      const std::size_t same = firstDifference(std::string_view(chunk.data(), n), bytes.substr(from, n));
      from += same;
      if (same < n) break;
    }
  } else if (options.previous && options.previousFrom <= covered &&
             options.previousFrom + options.previous->size() == static_cast<std::size_t>(oldSize) && sameFile) {
    const std::size_t known = options.previousFrom;
    old = options.previous->substr(0, covered - known);
    from = known + firstDifference(old, bytes.substr(known, covered - known));
    old.remove_prefix(from - known);
  } else {
    try {
      reserveLarge(readBack, covered);
      readBack.resize(covered);
    } catch (const std::bad_alloc&) {
      throw OutOfMemoryError();
    }
    const long long kept = readAt(fd.get(), readBack.data(), readBack.size(), 0);
    if (kept < 0) throw FileCreateError(path);
    readBack.resize(static_cast<std::size_t>(kept));
    old = readBack;
    from = firstDifference(old, bytes.substr(0, covered));
    old.remove_prefix(std::min(from, old.size()));
  }

  std::size_t headDone = 0;
  auto fail = [&]() {
    std::size_t restored = 0;
    if (made) {
      for (std::size_t done = 0; done < headDone; done += kChunk) {
        const std::size_t n = std::min(kChunk, headDone - done);
        options.makePrevious(from + done, n, chunk.data());
        if (!writeAt(fd.get(), chunk.data(), n, static_cast<off_t>(from + done), restored)) break;
      }
    } else {
      writeAt(fd.get(), old.data(), std::min(headDone, old.size()), static_cast<off_t>(from), restored);
    }
    truncateTo(fd.get(), oldSize);
    throw StreamWriteError();
  };

  // Make sure the new bytes can be stored before any old byte is given up:
  // reserve their room, and in any case write the part beyond the old end
  // first. Where nothing could be reserved, a full disk may be reported only
  // when cached data is flushed: the grown part is flushed and checked then.
  bool reserved = false;
  if (options.reserveSpace && newSize > static_cast<off_t>(from)) {
    const int error = reserve(fd.get(), static_cast<off_t>(from), newSize - static_cast<off_t>(from));
    if (error != 0 && error != EOPNOTSUPP) fail();
    reserved = error == 0;
  }
  if (newSize > oldSize) {
    std::size_t tailDone = 0;
    if (!writeAt(fd.get(), bytes.data() + oldSize, static_cast<std::size_t>(newSize - oldSize), oldSize,
                 tailDone)) {
      fail();
    }
    if (!reserved && !makeDurable(fd.get())) fail();
  }
  if (!writeAt(fd.get(), bytes.data() + from, covered - from, static_cast<off_t>(from), headDone)) fail();
  if (newSize < oldSize && !truncateTo(fd.get(), newSize)) fail();
  // Nothing differed: the file still counts as written.
  if (newSize == oldSize && from == covered) ::futimens(fd.get(), nullptr);
  // A late error reported by close (a network file system) can no longer be
  // undone; it is still reported.
  if (!fd.close()) throw StreamWriteError();
}

}  // namespace

std::string readWholeFile(const std::string& path, std::string* release, FileStamp* stamp) {
  const platform::FileDescriptor fd =
      openedFile(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) throw FileOpenError(path);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) throw FileOpenError(path);
  if (!lockOrRefused(fd.get(), LOCK_SH)) throw FileOpenError(path);
  if (release != nullptr) std::string().swap(*release);

  std::string data;
  try {
    // One byte more than the size taken, so that the end of the file is seen
    // in the first round when the file did not grow meanwhile.
    const auto size = static_cast<unsigned long long>(std::max<off_t>(st.st_size, 0));
    if (size >= data.max_size()) throw std::bad_alloc();
    // Room for a last CR LF, and for a replacement near the end that makes
    // the text a little longer without moving it to a larger buffer.
    const auto slack = std::min<std::size_t>(static_cast<std::size_t>(size) / 16, 1 << 20);
    reserveLarge(data, static_cast<std::size_t>(size) + 2 + slack);
    data.resize(std::max<std::size_t>(static_cast<std::size_t>(size) + 1, 4096));
    std::size_t got = 0;
    for (;;) {
      if (got == data.size()) data.resize(data.size() + data.size() / 2);  // the file grew
      const ssize_t n = ::read(fd.get(), data.data() + got, data.size() - got);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw FileOpenError(path);
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    data.resize(got);
    if (stamp != nullptr) {
      *stamp = stampOf(st);
      if (static_cast<unsigned long long>(got) != size) stamp->size = -1;  // changed while read
    }
  } catch (const std::bad_alloc&) {
    throw OutOfMemoryError();
  } catch (const std::length_error&) {
    throw OutOfMemoryError();
  }
  return data;
}

void writeFileInPlace(const std::string& path, std::string_view bytes, SaveOptions options) {
  bool created = false;
  int handle = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (handle < 0 && errno == ENOENT) {
    handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    created = handle >= 0;
  }
  if (handle < 0) throw FileCreateError(path);
  platform::FileDescriptor fd = openedFile(handle);
  try {
    writeOpenFile(fd, path, created, bytes, options);
  } catch (...) {
    if (created) ::unlink(path.c_str());  // there was no file before
    throw;
  }
}

WriteCalls& writeCalls() {
  static WriteCalls calls{::pwrite, systemFallocate, ::fdatasync, ::ftruncate, ::close};
  return calls;
}

}  // namespace engine::detail
