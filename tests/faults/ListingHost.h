#pragma once
// Shared helpers of the fault tests: a scratch folder, whole-file reads and
// writes by exact path bytes, a child process with a file size limit, and a
// run host whose file list is the real folder listing.

#include "platform/FolderListing.h"
#include "platform/IoError.h"
#include "tests/run/FakeRunHost.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace faults {

namespace fs = std::filesystem;

// A fresh folder under the temporary folder, removed with all it holds.
class ScratchFolder {
public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "parloven-faults-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string at(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
  std::string path_;
};

// The bytes of the file at path, opened by exactly these path bytes.
inline std::string readBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "<cannot open: " + path + ">";
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

inline void writeBytes(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot write " + path);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) throw std::runtime_error("short write to " + path);
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

// Runs body in a child process and gives its exit code, or -1 when it did not
// exit normally. An exception escaping body gives 100.
template <typename Body>
int exitCodeOfChild(Body body) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    int code = 100;
    try {
      code = body();
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In a child: no file can grow past limit bytes, and a write that would make
// it returns an error (EFBIG) instead of killing the process: the disk is
// full as far as this process can tell.
inline void limitFileSize(rlim_t limit) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit r{limit, limit};
  if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(101);
}

// The scripted window over a real folder whose file list is read by the
// program's own listing; refresh errors are recorded as the user would see
// them, and the list keeps its names when re-reading fails.
class ListingHost : public runtest::FakeRunHost {
public:
  explicit ListingHost(std::string folder) : FakeRunHost(folder), folderPath_(std::move(folder)) {}

  std::vector<std::string> refreshErrors;

  void refreshFileList() override {
    log.push_back("refresh");
    try {
      names = platform::listFiles(folderPath_, mask);
      selected = -1;
    } catch (const platform::IoError& e) {
      refreshErrors.push_back(e.what());
      throw;
    }
  }

private:
  std::string folderPath_;
};

} // namespace faults
