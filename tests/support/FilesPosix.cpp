/*
 * POSIX versions of the test file helpers. They read and write whole files through open, read and
 * write, fill a stat, clear write bits, and set and check a fixed old modification time. Each
 * failure throws runtime_error.
 */
#include "tests/support/Files.h"

#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr time_t kAgedTime = 978307200;  // 2001-01-01

}  // namespace

std::string readFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot read " + path);
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      ::close(fd);
      throw std::runtime_error("cannot read " + path);
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
  // Mode 0644, less the umask, applies only when the file is created; an existing file keeps its
  // mode.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot write " + path);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A zero-byte write counts as failure, so the loop cannot spin forever.
    if (n <= 0) {
      ::close(fd);
      throw std::runtime_error("short write to " + path);
    }
    done += static_cast<std::size_t>(n);
  }
  // close can report a deferred write error, so its result is checked too.
  if (::close(fd) != 0) throw std::runtime_error("cannot write " + path);
}

struct stat statOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw std::runtime_error("cannot stat " + path);
  return st;
}

void makeReadOnly(const std::string& path) {
  namespace fs = std::filesystem;
  // This overload throws filesystem_error when it fails.
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

void ageFile(const std::string& path) {
  // Access and modification times both get the aged value with zero nanoseconds, which
  // keepsAgedTime compares exactly.
  const struct timespec times[2] = {{kAgedTime, 0}, {kAgedTime, 0}};
  if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) throw std::runtime_error("utimensat failed");
}

bool keepsAgedTime(const std::string& path) {
  const struct stat st = statOf(path);
  return st.st_mtim.tv_sec == kAgedTime && st.st_mtim.tv_nsec == 0;
}

}  // namespace testsupport
