/*
 * Turns an errno value into the text IoError shows: per-process and system-wide open-file limits
 * share one text, as do EACCES and EPERM.
 */
#include "platform/IoError.h"

#include <cerrno>

namespace platform {

std::string ioErrorText(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
      return "File not found";
    case ENOTDIR:
      return "Invalid filename";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    case EACCES:
    case EPERM:
      return "File access denied";
    default:
      return "I/O error " + std::to_string(errorNumber);
  }
}

}  // namespace platform
