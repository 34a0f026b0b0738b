#pragma once
// The one owner of a file opened through the file service.

#include "platform/FileCalls.h"

namespace platform {

// Holds an open file (or none) and closes it through fileCalls() when it goes.
class FileHandle {
public:
  FileHandle() = default;
  explicit FileHandle(NativeFile file) : file_(file) {}
  FileHandle(FileHandle&& other) noexcept : file_(other.file_) { other.file_ = kNoFile; }
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      if (isOpen()) fileCalls().close(file_);
      file_ = other.file_;
      other.file_ = kNoFile;
    }
    return *this;
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (isOpen()) fileCalls().close(file_);
  }

  NativeFile get() const { return file_; }
  bool isOpen() const { return file_ != kNoFile; }
  // Closes now; false when the system reports an error (for a file written
  // to, a late write error). Nothing is left to close afterwards.
  bool close() {
    const NativeFile file = file_;
    file_ = kNoFile;
    return fileCalls().close(file) == 0;
  }

private:
  NativeFile file_ = kNoFile;
};

}  // namespace platform
