#include "platform/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

// An exclusive whole-file lock on the folder itself; closing it ends the lock.
FolderLock::FolderLock(const std::string& folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  while (::flock(handle, LOCK_EX) != 0 && errno == EINTR) {
  }
  held_ = handle;
}

FolderLock::~FolderLock() {
  if (held_ >= 0) ::close(static_cast<int>(held_));
}

}  // namespace platform
