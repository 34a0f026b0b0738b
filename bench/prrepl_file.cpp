// Runs the one-file job once: prrepl_file [--ignore-case] FILE FIND REPLACEMENT
// The texts are taken as bytes; "\r\n" written as the two characters
// backslash-r backslash-n stands for a line break, so that multi-line find
// texts can be given on the command line.

#include "engine/PrRepl.h"
#include "engine/TextBuffer.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace {

std::string unescape(const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '\\' && p[1] == 'r') {
      out += '\r';
      ++p;
    } else if (p[0] == '\\' && p[1] == 'n') {
      out += '\n';
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

} // namespace

int main(int argc, char** argv) {
  bool caseSensitive = true;
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "--ignore-case") == 0) {
    caseSensitive = false;
    first = 2;
  }
  if (argc - first != 3) {
    std::fprintf(stderr, "usage: %s [--ignore-case] FILE FIND REPLACEMENT\n", argv[0]);
    return 2;
  }
  try {
    engine::TextBuffer buffer;
    engine::PrRepl(buffer, caseSensitive, unescape(argv[first + 1]), unescape(argv[first + 2]), argv[first]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
