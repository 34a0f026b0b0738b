#pragma once
// Input/output errors of folder and drive access, with the texts the user sees.

#include <stdexcept>
#include <string>

namespace platform {

// The text for a system error number. On Linux (errno): no such file or
// folder gives "File not found", not a folder "Invalid filename", too many
// open files "Too many open files", permission denied "File access denied".
// On Windows (the system's own error codes, GetLastError): 2 (file not found)
// "File not found", 3 (path not found) "Invalid filename", 4 (too many open
// files) "Too many open files", 5 (access denied) "File access denied".
// Anything else "I/O error <n>" with the system's number.
std::string ioErrorText(int errorNumber);

class IoError : public std::runtime_error {
public:
  explicit IoError(int errorNumber) : std::runtime_error(ioErrorText(errorNumber)), errorNumber_(errorNumber) {}
  int errorNumber() const { return errorNumber_; }

private:
  int errorNumber_;
};

}  // namespace platform
