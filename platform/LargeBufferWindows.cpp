#include "platform/LargeBuffer.h"

namespace platform {

// Large pages on Windows need a privilege an ordinary user does not hold:
// the buffer is an ordinary one.
void reserveLarge(std::string& text, std::size_t size) { text.reserve(size); }

}  // namespace platform
