#pragma once
// A file system layer for the tests, put in place of the system calls that
// rewrite a file: it records every call, and can play a file system that
// cannot reserve room and one that accepts bytes past the end of a file into
// its cache, loses them, and reports the full disk only at the next flush or
// close (as NFS, SMB with caching and FUSE with write-back caching do).

#include "engine/FileIo.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace enginetest {

struct LayerBehaviour {
  bool cannotReserve = false;  // fallocate is not supported
  bool lateFullDisk = false;   // bytes past the end are lost; the next flush or close fails
  // After this many bytes the disk is full once: the write that reaches it
  // stops there, the next one fails with ENOSPC, later ones succeed again.
  std::size_t fullAfterBytes = static_cast<std::size_t>(-1);
};

class WriteCallsLayer {
public:
  enum class Kind { Write, Reserve, Sync, Truncate, Close };
  struct Call {
    Kind kind;
    off_t offset = 0;      // Write, Reserve; the new size for Truncate
    std::size_t size = 0;  // Write, Reserve
    int mode = 0;          // Reserve
    off_t fileSize = 0;    // the file's size after the call
    bool failed = false;
  };

  using Behaviour = LayerBehaviour;

  explicit WriteCallsLayer(Behaviour behaviour = Behaviour())
      : behaviour_(behaviour), saved_(engine::detail::writeCalls()) {
    active_ = this;
    engine::detail::writeCalls() = {fakePwrite, fakeFallocate, fakeFdatasync, fakeFtruncate, fakeClose};
  }
  ~WriteCallsLayer() {
    engine::detail::writeCalls() = saved_;
    active_ = nullptr;
  }
  WriteCallsLayer(const WriteCallsLayer&) = delete;
  WriteCallsLayer& operator=(const WriteCallsLayer&) = delete;

  std::vector<Call> calls;

  std::vector<Call> writes() const {
    std::vector<Call> out;
    for (const Call& c : calls) {
      if (c.kind == Kind::Write) out.push_back(c);
    }
    return out;
  }
  std::size_t bytesWritten() const {
    std::size_t total = 0;
    for (const Call& c : writes()) total += c.size;
    return total;
  }

private:
  static off_t sizeOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? st.st_size : -1;
  }

  static ssize_t fakePwrite(int fd, const void* data, std::size_t size, off_t offset) {
    WriteCallsLayer& self = *active_;
    const off_t end = sizeOf(fd);
    ssize_t result = 0;
    if (self.fullDone_ == 0 && self.written_ + size > self.behaviour_.fullAfterBytes) {
      const std::size_t room = self.behaviour_.fullAfterBytes - self.written_;
      if (room == 0) {
        self.fullDone_ = 1;
        errno = ENOSPC;
        result = -1;
      } else {
        result = ::pwrite(fd, data, room, offset);
      }
    } else if (self.behaviour_.lateFullDisk && offset + static_cast<off_t>(size) > end) {
      // Taken into the cache and lost: only the part inside the file lands.
      if (offset < end) {
        const auto inside = static_cast<std::size_t>(end - offset);
        if (::pwrite(fd, data, inside, offset) != static_cast<ssize_t>(inside)) return -1;
      }
      self.pendingError_ = true;
      result = static_cast<ssize_t>(size);
    } else {
      result = ::pwrite(fd, data, size, offset);
    }
    const int error = errno;
    if (result > 0) self.written_ += static_cast<std::size_t>(result);
    self.calls.push_back(
        {Kind::Write, offset, result > 0 ? static_cast<std::size_t>(result) : 0, 0, sizeOf(fd), result < 0});
    errno = error;
    return result;
  }

  static int fakeFallocate(int fd, int mode, off_t offset, off_t length) {
    WriteCallsLayer& self = *active_;
    int result = -1;
    int error = EOPNOTSUPP;
    if (!self.behaviour_.cannotReserve) {
      result = ::fallocate(fd, mode, offset, length);
      error = errno;
    }
    self.calls.push_back(
        {Kind::Reserve, offset, static_cast<std::size_t>(length), mode, sizeOf(fd), result != 0});
    errno = error;
    return result;
  }

  // A flush or close reports what the cache could not store.
  int lateError(bool failed) {
    if (!pendingError_) return failed ? -1 : 0;
    pendingError_ = false;
    errno = ENOSPC;
    return -1;
  }

  static int fakeFdatasync(int fd) {
    WriteCallsLayer& self = *active_;
    const int real = ::fdatasync(fd);
    const int result = self.lateError(real != 0);
    self.calls.push_back({Kind::Sync, 0, 0, 0, sizeOf(fd), result != 0});
    return result;
  }

  static int fakeFtruncate(int fd, off_t size) {
    WriteCallsLayer& self = *active_;
    const int result = ::ftruncate(fd, size);
    const int error = errno;
    self.calls.push_back({Kind::Truncate, size, 0, 0, sizeOf(fd), result != 0});
    errno = error;
    return result;
  }

  static int fakeClose(int fd) {
    WriteCallsLayer& self = *active_;
    const off_t size = sizeOf(fd);
    const int real = ::close(fd);
    const int result = self.lateError(real != 0);
    self.calls.push_back({Kind::Close, 0, 0, 0, size, result != 0});
    return result;
  }

  static inline WriteCallsLayer* active_ = nullptr;
  Behaviour behaviour_;
  bool pendingError_ = false;
  std::size_t written_ = 0;
  int fullDone_ = 0;
  engine::detail::WriteCalls saved_;
};

}  // namespace enginetest
