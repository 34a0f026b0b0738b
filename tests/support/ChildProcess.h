#pragma once
// A test body run in a child process, under resource limits when asked: a
// full disk, too little memory, a process killed at a chosen moment, or a
// program started with exec. The child leaves with _exit, past the test
// framework; an exception escaping the body is exit code kThrew.

#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>

namespace testsupport {

struct ChildOptions {
  // No file can grow past this many bytes; a write that would make it
  // returns an error (EFBIG) instead of killing the child: the disk is full
  // as far as the child can tell.
  std::optional<rlim_t> fileSizeLimit = std::nullopt;
  // The child's address space, in bytes.
  std::optional<rlim_t> addressSpaceLimit = std::nullopt;
  // The child's standard output goes into a pipe that wait() reads.
  bool captureOutput = false;
};

class ChildProcess {
public:
  static constexpr int kThrew = 100;        // an exception escaped the body
  static constexpr int kLimitNotSet = 101;  // a limit asked for could not be set

  // Starts body in a child at once; its return value is the exit code.
  explicit ChildProcess(const std::function<int()>& body, const ChildOptions& options = {});
  // Kills the child if it still runs, and reaps it.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Whether the child has ended, without waiting for it.
  bool finished();
  void kill();
  // Waits for the end (reading all output first when it is captured); the
  // exit code, or -1 when the child did not exit normally.
  int wait();
  // What the child wrote to its standard output, once wait() returned.
  const std::string& output() const { return output_; }

private:
  int exitCode() const;

  pid_t pid_ = -1;
  int outputFd_ = -1;
  bool reaped_ = false;
  int status_ = 0;
  std::string output_;
};

// Runs body in a child and waits for it: its exit code, or -1 when it did
// not exit normally.
int exitCodeOfChild(const std::function<int()>& body, const ChildOptions& options = {});

}  // namespace testsupport
