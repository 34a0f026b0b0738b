#include "platform/FolderLock.h"

#include "platform/WideText.h"

#include <cstdint>
#include <string>
#include <windows.h>

namespace platform {

// Windows cannot lock a folder itself: the lock is a mutex of the user's
// session, named after the folder (its path with letter case folded, as
// Windows compares paths), that every copy of the program takes.
FolderLock::FolderLock(const std::string& folder) {
  std::wstring key = toWide(folder);
  if (!key.empty()) CharUpperBuffW(key.data(), static_cast<DWORD>(key.size()));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (wchar_t c : key) {
    hash ^= static_cast<std::uint16_t>(c);
    hash *= 1099511628211ull;
  }
  wchar_t name[64];
  swprintf(name, 64, L"Local\\Parloven-folder-%016llx", static_cast<unsigned long long>(hash));
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, name);
  if (mutex == nullptr) return;
  // An owner that ended without letting go leaves the mutex to us.
  const DWORD waited = WaitForSingleObject(mutex, INFINITE);
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    CloseHandle(mutex);
    return;
  }
  held_ = reinterpret_cast<std::intptr_t>(mutex);
}

FolderLock::~FolderLock() {
  if (held_ == -1) return;
  const HANDLE mutex = reinterpret_cast<HANDLE>(held_);
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

}  // namespace platform
