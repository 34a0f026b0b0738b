#pragma once
// Input/output errors of folder and drive access, with the texts the user sees.

#include <stdexcept>
#include <string>

namespace platform {

// The text for a system error number (errno): no such file or folder gives
// "File not found", not a folder "Invalid filename", too many open files
// "Too many open files", permission denied "File access denied", anything
// else "I/O error <n>".
std::string ioErrorText(int errorNumber);

class IoError : public std::runtime_error {
public:
  explicit IoError(int errorNumber) : std::runtime_error(ioErrorText(errorNumber)), errorNumber_(errorNumber) {}
  int errorNumber() const { return errorNumber_; }

private:
  int errorNumber_;
};

}  // namespace platform
