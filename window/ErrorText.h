#pragma once
// What the error display shows. Every event handler of a window may throw:
// what a handler throws ends that handler and is shown in one box titled
// kTitle (error icon, one OK), and the program then goes on.

#include <exception>
#include <string>
#include <string_view>

namespace window {

// The message, plus a period when its last byte (taken unsigned) is above
// that of the period (0x2E). Bytes in, bytes out.
std::string errorDisplayText(std::string_view message);

// The message of an exception caught as std::exception_ptr, as bytes: its
// what(); the engine's out-of-memory text for std::bad_alloc; "Unknown
// error" for something that is not a std::exception.
std::string exceptionMessage(std::exception_ptr error);

// Bytes of unknown origin (a message that holds a path, say) as UTF-8: as
// they are when they are valid UTF-8, read as Windows-1251 otherwise.
std::string messageText(std::string_view bytes);

// The error box's text for an error (UTF-8): the message with the period
// rule applied to its bytes, then read as messageText reads them.
std::string errorBoxText(std::string_view message);
std::string errorBoxText(std::exception_ptr error);

}  // namespace window
