#pragma once
// Bytes shown as hex in failure messages.

#include <sstream>
#include <string>
#include <string_view>

namespace testsupport {

// Each byte as two capital hex digits and a space: "41 FF ".
inline std::string hex(std::string_view bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 0xF];
    out += ' ';
  }
  return out;
}

// One byte's value: "byte 0xff".
inline std::string hex(int byte) {
  std::ostringstream s;
  s << "byte 0x" << std::hex << byte;
  return s.str();
}

}  // namespace testsupport
