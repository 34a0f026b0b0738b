/*
 * Runs a test body in a forked child process. The child optionally sends standard output into a
 * close-on-exec pipe, sets the file-size and address-space limits, and runs the body. It then
 * leaves through _exit with the body's return value, or with kThrew when the body throws. The
 * parent keeps the pid and the read end of the pipe. wait drains the pipe to end of file before
 * reaping, and the destructor kills and reaps a child that no one waited for.
 */
#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// In the child: sets the limits asked for, or leaves with kLimitNotSet.
void applyLimits(const ChildOptions& options) {
  if (options.fileSizeLimit) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit r{*options.fileSizeLimit, *options.fileSizeLimit};
    if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(ChildProcess::kLimitNotSet);
  }
  if (options.addressSpaceLimit) {
    const rlimit r{*options.addressSpaceLimit, *options.addressSpaceLimit};
    if (::setrlimit(RLIMIT_AS, &r) != 0) ::_exit(ChildProcess::kLimitNotSet);
  }
}

}  // namespace

ChildProcess::ChildProcess(const std::function<int()>& body, const ChildOptions& options) {
  int out[2] = {-1, -1};
  if (options.captureOutput && ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  std::fflush(nullptr);  // nothing buffered is written twice
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    if (options.captureOutput) {
      ::dup2(out[1], STDOUT_FILENO);  // the copy is not closed on exec
      ::close(out[0]);
      ::close(out[1]);
    }
    applyLimits(options);
    // kThrew stays as the exit code when body throws, since code is assigned only on a normal
    // return.
    int code = kThrew;
    try {
      code = body();
    } catch (...) {
    }
    std::fflush(nullptr);
    ::_exit(code);
  }
  if (options.captureOutput) {
    ::close(out[1]);
    outputFd_ = out[0];
  }
}

ChildProcess::~ChildProcess() {
  if (outputFd_ >= 0) ::close(outputFd_);
  if (!reaped_) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    // Retries while interrupted, so the killed child is reaped before the object goes.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
}

bool ChildProcess::finished() {
  if (!reaped_ && ::waitpid(pid_, &status_, WNOHANG) == pid_) reaped_ = true;
  return reaped_;
}

void ChildProcess::kill() {
  if (!reaped_) ::kill(pid_, SIGKILL);
}

int ChildProcess::wait() {
  if (outputFd_ >= 0) {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(outputFd_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      output_.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(outputFd_);
    outputFd_ = -1;
  }
  while (!reaped_) {
    if (::waitpid(pid_, &status_, 0) == pid_)
      reaped_ = true;
    else if (errno != EINTR)
      throw std::runtime_error("waitpid failed");
  }
  return exitCode();
}

// A child ended by a signal, as after kill, gives -1.
int ChildProcess::exitCode() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

int exitCodeOfChild(const std::function<int()>& body, const ChildOptions& options) {
  return ChildProcess(body, options).wait();
}

}  // namespace testsupport
