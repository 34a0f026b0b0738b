#pragma once
// A lock that copies of the program take on a folder, to do one thing there
// at a time.

#include <cstdint>
#include <string>

namespace platform {

// Waits until no other holder of a lock on the same folder is left, and holds
// it until it goes. Without a way to lock the folder it goes ahead unlocked.
class FolderLock {
public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

private:
  std::intptr_t held_ = -1;  // what the system holds the lock by
};

}  // namespace platform
