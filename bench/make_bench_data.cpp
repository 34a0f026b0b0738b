// Writes the data the whole-program benchmarks run on (bench/run-all.sh).
//
//   make_bench_data texts DIR COUNT SIZE EVERY FIND
//       COUNT text files of SIZE bytes each in DIR: lines of Windows-1251 and
//       Latin words, CR LF line ends with every seventh line ended by a lone
//       LF; every EVERY-th file holds FIND once, in its middle.
//   make_bench_data names DIR COUNT
//       COUNT empty files in DIR with names of mixed letter case, one in ten
//       of them Cyrillic (UTF-8), for the listing.
//   make_bench_data big PATH SIZE FIND
//       One text file of SIZE bytes in lines as above, FIND once near its end.
//   make_bench_data line PATH SIZE
//       One file of SIZE bytes without any line break.
//
// The contents depend only on the arguments (fixed pseudo-random sequence).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

struct Random {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  std::uint32_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<std::uint32_t>(state >> 16);
  }
  std::uint32_t below(std::uint32_t n) { return next() % n; }
};

// Words: Windows-1251 Cyrillic and Latin.
constexpr std::string_view kWords[] = {
    "\xF2\xE5\xEA\xF1\xF2",              // текст
    "\xE7\xE0\xEC\xE5\xED\xE0",          // замена
    "\xF4\xE0\xE9\xEB",                  // файл
    "\xEF\xE0\xEF\xEA\xE0",              // папка
    "\xD1\xF2\xF0\xEE\xEA\xE0",          // Строка
    "\xEF\xF0\xE8\xEC\xE5\xF0",          // пример
    "\xB8\xEB\xEA\xE0",                  // ёлка
    "\xC4\xEE\xEA\xF3\xEC\xE5\xED\xF2",  // Документ
    "lorem",
    "ipsum",
    "dolor",
    "sit",
    "amet",
    "Parloven",
    "data",
    "value",
};

// Appends lines of words to out until it holds size bytes; the last line
// may be cut short.
void appendLines(std::string& out, std::size_t size, Random& random, std::uint64_t& lineNumber) {
  while (out.size() < size) {
    const std::uint32_t words = 4 + random.below(9);
    for (std::uint32_t w = 0; w < words; ++w) {
      if (w) out += ' ';
      out += kWords[random.below(sizeof kWords / sizeof kWords[0])];
    }
    out += (++lineNumber % 7 == 0) ? "\n" : "\r\n";
  }
  out.resize(size);
}

// The file's bytes: lines, with find (when not empty) written over them at
// position at (kept whole within the file).
std::string textFile(std::size_t size, std::string_view find, std::size_t at, Random& random) {
  std::string text;
  text.reserve(size + 128);
  std::uint64_t lineNumber = 0;
  appendLines(text, size, random, lineNumber);
  if (!find.empty() && find.size() <= size) {
    if (at + find.size() > size) at = size - find.size();
    text.replace(at, find.size(), find);
  }
  return text;
}

void writeFile(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
}

// Writes size bytes made by chunk(n) pieces of at most 64 MiB, so that a
// large file never has to be held whole.
template <typename Chunk>
void writeLarge(const std::string& path, std::uint64_t size, Chunk chunk) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::perror(path.c_str());
    std::exit(1);
  }
  constexpr std::uint64_t kChunk = 64ull << 20;
  for (std::uint64_t written = 0; written < size;) {
    const std::uint64_t n = std::min(kChunk, size - written);
    const std::string bytes = chunk(written, static_cast<std::size_t>(n));
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
      std::perror(path.c_str());
      std::exit(1);
    }
    written += n;
  }
  if (std::fclose(f) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
}

std::uint64_t number(const char* text) { return std::strtoull(text, nullptr, 10); }

int usage() {
  std::fputs(
      "usage: make_bench_data texts DIR COUNT SIZE EVERY FIND\n"
      "       make_bench_data names DIR COUNT\n"
      "       make_bench_data big PATH SIZE FIND\n"
      "       make_bench_data line PATH SIZE\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string_view mode = argv[1];
  Random random;

  if (mode == "texts" && argc == 7) {
    const std::string dir = argv[2];
    const std::uint64_t count = number(argv[3]);
    const std::size_t size = static_cast<std::size_t>(number(argv[4]));
    const std::uint64_t every = number(argv[5]);
    const std::string_view find = argv[6];
    char name[64];
    for (std::uint64_t i = 0; i < count; ++i) {
      // Names in mixed case, so that the case-ignoring order matters.
      std::snprintf(name, sizeof name, "/%s_%05llu.txt", (i % 3 == 0) ? "Doc" : "doc",
                    static_cast<unsigned long long>(i));
      const bool holds = every != 0 && i % every == every / 2;
      writeFile(dir + name, textFile(size, holds ? find : std::string_view(), size / 2, random));
    }
    return 0;
  }

  if (mode == "names" && argc == 4) {
    const std::string dir = argv[2];
    const std::uint64_t count = number(argv[3]);
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::uint64_t i = 0; i < count; ++i) {
      std::string name = (i % 10 == 0) ? "\xD0\x9E\xD1\x82\xD1\x87\xD1\x91\xD1\x82_" : "";  // "Отчёт_"
      const std::uint32_t letters = 4 + random.below(8);
      for (std::uint32_t k = 0; k < letters; ++k) name += kLetters[random.below(52)];
      name += "_" + std::to_string(i) + ((i % 4 == 0) ? ".TXT" : ".txt");
      writeFile(dir + "/" + name, {});
    }
    return 0;
  }

  if (mode == "big" && argc == 5) {
    const std::uint64_t size = number(argv[3]);
    const std::string_view find = argv[4];
    const std::uint64_t at = size - std::min<std::uint64_t>(size, 4096);  // near the end
    std::uint64_t lineNumber = 0;
    writeLarge(argv[2], size, [&](std::uint64_t offset, std::size_t n) {
      std::string bytes;
      bytes.reserve(n + 128);
      appendLines(bytes, n, random, lineNumber);
      if (at >= offset && at + find.size() <= offset + n) bytes.replace(at - offset, find.size(), find);
      return bytes;
    });
    return 0;
  }

  if (mode == "line" && argc == 4) {
    const std::uint64_t size = number(argv[3]);
    writeLarge(argv[2], size, [&](std::uint64_t, std::size_t n) {
      std::string bytes;
      bytes.reserve(n + 16);
      while (bytes.size() < n) {
        bytes += kWords[random.below(sizeof kWords / sizeof kWords[0])];
        bytes += ' ';
      }
      bytes.resize(n);
      return bytes;
    });
    return 0;
  }

  return usage();
}
