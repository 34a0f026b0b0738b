#pragma once
// The one owner of an open file descriptor.

#include <unistd.h>

namespace platform {

// Holds an open descriptor (or none, below 0) and closes it when it goes.
// closeCall is how it is closed: the system's close unless a caller's tests
// put another in its place.
class FileDescriptor {
public:
  using CloseCall = int (*)(int fd);

  FileDescriptor() = default;
  explicit FileDescriptor(int fd, CloseCall closeCall = ::close) : fd_(fd), closeCall_(closeCall) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_), closeCall_(other.closeCall_) {
    other.fd_ = -1;
  }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) closeCall_(fd_);
      fd_ = other.fd_;
      closeCall_ = other.closeCall_;
      other.fd_ = -1;
    }
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) closeCall_(fd_);
  }

  int get() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  // Closes now; false when the system reports an error (for a file written
  // to, a late write error). Nothing is left to close afterwards.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return closeCall_(fd) == 0;
  }

private:
  int fd_ = -1;
  CloseCall closeCall_ = ::close;
};

}  // namespace platform
