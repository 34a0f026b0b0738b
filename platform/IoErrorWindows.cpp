/*
 * Turns a Windows error code from GetLastError into IoError's text; four codes get fixed texts,
 * and any other reads "I/O error" with its number.
 */
#include "platform/IoError.h"

#include <windows.h>

namespace platform {

std::string ioErrorText(int errorNumber) {
  switch (errorNumber) {
    case ERROR_FILE_NOT_FOUND:
      return "File not found";
    case ERROR_PATH_NOT_FOUND:
      return "Invalid filename";
    case ERROR_TOO_MANY_OPEN_FILES:
      return "Too many open files";
    case ERROR_ACCESS_DENIED:
      return "File access denied";
    default:
      return "I/O error " + std::to_string(errorNumber);
  }
}

}  // namespace platform
