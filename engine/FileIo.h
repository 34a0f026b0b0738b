#pragma once
// Reading a whole file and rewriting a file in place, with the errors the
// user sees.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <time.h>

namespace engine::detail {

// What tells a file's version apart: a write or a change of any kind moves
// its change time.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec modified{};
  timespec changed{};
};

// Every byte of the regular file at path, read until the end of the file
// (however many bytes that turns out to be). Other programs that take a
// whole-file lock (flock) for writing keep us out. Once the file is open,
// release (when given) is emptied so that its memory can be reused.
// stamp, when given, receives the version of the file that was read.
// Throws FileOpenError, OutOfMemoryError.
std::string readWholeFile(const std::string& path, std::string* release = nullptr, FileStamp* stamp = nullptr);

struct SaveOptions {
  // Reserve the room the new bytes need before any old byte is overwritten.
  // Off only to try the way taken where the file system cannot reserve.
  bool reserveSpace = true;
  // The file's bytes from previousFrom on, as read earlier, if known, and the
  // version they were read from; the file's first previousFrom bytes are
  // known to be the first previousFrom of the new bytes. While the file is
  // still that version, they stand in for reading its old bytes back.
  std::optional<std::string_view> previous;
  std::size_t previousFrom = 0;
  FileStamp previousStamp;
  // Instead of previous: a file of previousSize bytes whose old bytes from
  // previousFrom on are made on request, size bytes from offset into out.
  std::function<void(std::size_t offset, std::size_t size, char* out)> makePrevious;
  std::size_t previousSize = 0;
};

// The system calls that change a file while it is rewritten. Tests put others
// in their place to play file systems that cannot reserve room or that
// report a full disk only when cached data is flushed.
struct WriteCalls {
  ssize_t (*pwrite)(int fd, const void* data, std::size_t size, off_t offset);
  int (*fallocate)(int fd, int mode, off_t offset, off_t length);
  int (*fdatasync)(int fd);
  int (*ftruncate)(int fd, off_t size);
  int (*close)(int fd);
};

// The calls in use; the system's own unless a test replaced them.
WriteCalls& writeCalls();

// Makes the file at path hold exactly bytes, rewriting it in place: the same
// file (inode, owner, permissions, links; a symbolic link is followed), with
// no temporary file and no backup. Only the bytes from the first one that
// differs are written; the part beyond the old end first, and made durable
// before any old byte is overwritten where no room could be reserved. A file whose owner-write bit is clear is
// read-only to us, also when running as root.
// Throws FileCreateError (nothing written), OutOfMemoryError (nothing
// written), StreamWriteError (the file is back to its previous contents).
void writeFileInPlace(const std::string& path, std::string_view bytes, SaveOptions options = {});

}  // namespace engine::detail
