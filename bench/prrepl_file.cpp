// Runs the one-file job once: prrepl_file [--io] [--ignore-case] FILE FIND REPLACEMENT
// The texts are taken as bytes; "\r\n" written as the two characters
// backslash-r backslash-n stands for a line break, so that multi-line find
// texts can be given on the command line. --io prints afterwards the bytes
// the process read and wrote (rchar and wchar of /proc/self/io) as
// "read_bytes N" and "written_bytes N".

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

}  // namespace

// Prints rchar and wchar of /proc/self/io.
void printIo() {
  unsigned long long read = 0, written = 0;
  if (std::FILE* f = std::fopen("/proc/self/io", "r")) {
    char line[128];
    while (std::fgets(line, sizeof line, f) != nullptr) {
      std::sscanf(line, "rchar: %llu", &read);
      std::sscanf(line, "wchar: %llu", &written);
    }
    std::fclose(f);
  }
  std::printf("read_bytes %llu\nwritten_bytes %llu\n", read, written);
}

int main(int argc, char** argv) {
  bool caseSensitive = true;
  bool io = false;
  int first = 1;
  for (; first < argc; ++first) {
    if (std::strcmp(argv[first], "--ignore-case") == 0) {
      caseSensitive = false;
    } else if (std::strcmp(argv[first], "--io") == 0) {
      io = true;
    } else {
      break;
    }
  }
  if (argc - first != 3) {
    std::fprintf(stderr, "usage: %s [--io] [--ignore-case] FILE FIND REPLACEMENT\n", argv[0]);
    return 2;
  }
  try {
    engine::TextBuffer buffer;
    engine::PrRepl(buffer, caseSensitive, unescape(argv[first + 1]), unescape(argv[first + 2]), argv[first]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  if (io) printIo();
  return 0;
}
