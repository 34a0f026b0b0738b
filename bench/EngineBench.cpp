// Speed of the replacement and of the one-file job, in bytes per second,
// next to the least any replacement returning a new text must do: copying
// the text into a newly allocated string. After the runs a table compares
// them with the targets:
//   copy time / replace time on 64 MiB: case-sensitive sparse >= 0.8,
//   ignore-case sparse >= 0.5, dense >= 0.3;
//   time on 128 MiB / time on 64 MiB <= 2 (linear, also with a match every
//   few bytes; both sizes are past the size from which glibc always maps
//   fresh memory, so both pay the same per-page cost).
// Every figure is the fastest of three repetitions.
// Sparse: one match per 64 KiB; dense: one per 64 bytes; every-4-bytes: one
// match in every 4 bytes.

#include "engine/Finder.h"
#include "engine/PrRepl.h"
#include "engine/Replace.h"
#include "engine/TextBuffer.h"
#include "platform/LargeBuffer.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

// Words of ordinary text, Latin and Windows-1251 Cyrillic, none of them
// holding "old" in any letter case (but several 'o...d' near misses).
const char* const kWords[] = {
    "lorem",
    "ipsum",
    "words",
    "order",
    "board",
    "\xF2\xE5\xEA\xF1\xF2",  // текст
    "\xF1\xF2\xF0\xEE\xEA\xE0",
    "\xC7\xE0\xEC\xE5\xED\xE0",
    "\xF4\xE0\xE9\xEB",  // строка Замена файл
    "Line",
    "round",
    "Good",
    "code",
    "\xEF\xEE\xE8\xF1\xEA",  // поиск
};

// size bytes of text in lines of about 60 bytes ending in CR LF, with
// "old" (or "OLD", every other time) once every `every` bytes.
std::string makeText(std::size_t size, std::size_t every) {
  std::string text;
  text.reserve(size + 64);
  std::size_t word = 0, lineStart = 0, nextMatch = every / 2, matchCount = 0;
  while (text.size() < size) {
    if (every <= 8) {
      text += (matchCount++ % 2 == 0) ? "old" : "OLD";
      text.append(every - 3, ' ');
      continue;
    }
    if (text.size() >= nextMatch) {
      text += (matchCount++ % 2 == 0) ? "old " : "OLD ";
      nextMatch += every;
    }
    text += kWords[word++ % (sizeof kWords / sizeof *kWords)];
    word += word / 7 % 3;  // vary the order a little
    if (text.size() - lineStart > 56) {
      text += "\r\n";
      lineStart = text.size();
    } else {
      text += ' ';
    }
  }
  text.resize(size);
  return text;
}

const std::string& textOf(std::size_t size, std::size_t every) {
  static std::map<std::pair<std::size_t, std::size_t>, std::string> cache;
  auto& text = cache[{size, every}];
  if (text.empty()) text = makeText(size, every);
  return text;
}

void copyText(benchmark::State& state, std::size_t size) {
  const std::string& text = textOf(size, 64 * 1024);
  for (auto _ : state) {
    std::string copy(text);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// The same copy into a buffer backed by huge pages, as the engine allocates
// its large results: shows how much of a replacement's lead over the plain
// copy comes from the allocation alone.
void copyTextHugePages(benchmark::State& state, std::size_t size) {
  const std::string& text = textOf(size, 64 * 1024);
  for (auto _ : state) {
    std::string copy;
    platform::reserveLarge(copy, text.size());
    copy.append(text);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void replaceText(benchmark::State& state, std::size_t size, std::size_t every, bool ignoreCase) {
  const std::string& text = textOf(size, every);
  const engine::ReplaceFlags flags{true, ignoreCase};
  const std::string sample = engine::replace(text, "old", "new", flags);
  if (sample == text) state.SkipWithError("no match in the text");
  for (auto _ : state) {
    std::string result = engine::replace(text, "old", "new", flags);
    benchmark::DoNotOptimize(result.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// Search only, no copying: glibc's memmem against the engine's filter.
void scanMemmem(benchmark::State& state, std::size_t size) {
  const std::string& text = textOf(size, 64 * 1024);
  for (auto _ : state) {
    std::size_t count = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (const void* hit = memmem(p, static_cast<std::size_t>(end - p), "old", 3)) {
      ++count;
      p = static_cast<const char*>(hit) + 3;
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void scanFinder(benchmark::State& state, std::size_t size, bool ignoreCase) {
  const std::string& text = textOf(size, 64 * 1024);
  const engine::detail::Finder finder("old", ignoreCase);
  for (auto _ : state) {
    std::size_t count = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (const char* hit = finder.find(p, end)) {
      ++count;
      p = hit + 3;
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// The whole job on a file in the page cache; every run changes the file
// (old to new, then back), so that every run writes it.
void prReplFile(benchmark::State& state, std::size_t size, std::size_t every) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string path =
      std::string(tmp != nullptr ? tmp : "/tmp") + "/parloven-bench-" + std::to_string(::getpid()) + ".txt";
  {
    const std::string& text = textOf(size, every);
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  engine::TextBuffer buffer;
  bool forward = true;
  for (auto _ : state) {
    engine::PrRepl(buffer, true, forward ? "old" : "new", forward ? "new" : "old", path);
    forward = !forward;
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

struct Kind {
  const char* name;
  std::size_t every;
  bool ignoreCase;
};
const Kind kKinds[] = {
    {"replace/case-sensitive/sparse", 64 * 1024, false}, {"replace/ignore-case/sparse", 64 * 1024, true},
    {"replace/case-sensitive/dense", 64, false},         {"replace/ignore-case/dense", 64, true},
    {"replace/case-sensitive/every-4-bytes", 4, false},  {"replace/ignore-case/every-4-bytes", 4, true},
};

std::string sized(const char* name, std::size_t mib) {
  return std::string(name) + "/" + std::to_string(mib) + "MiB";
}

// Three repetitions; the fastest counts (the machine is shared, noise only
// ever adds time).
void configure(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->DisplayAggregatesOnly(true);
  b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

void registerAll() {
  for (std::size_t mib : {64, 128}) {
    const std::size_t size = mib * kMiB;
    configure(benchmark::RegisterBenchmark(sized("copy", mib).c_str(), copyText, size));
    for (const Kind& kind : kKinds) {
      configure(benchmark::RegisterBenchmark(sized(kind.name, mib).c_str(), replaceText, size, kind.every,
                                             kind.ignoreCase));
    }
  }
  configure(benchmark::RegisterBenchmark(sized("copy/huge-pages", 64).c_str(), copyTextHugePages, 64 * kMiB));
  configure(benchmark::RegisterBenchmark(sized("scan/memmem/sparse", 64).c_str(), scanMemmem, 64 * kMiB));
  configure(benchmark::RegisterBenchmark(sized("scan/filter/case-sensitive/sparse", 64).c_str(), scanFinder,
                                         64 * kMiB, false));
  configure(benchmark::RegisterBenchmark(sized("scan/filter/ignore-case/sparse", 64).c_str(), scanFinder,
                                         64 * kMiB, true));
  configure(benchmark::RegisterBenchmark(sized("prrepl/file/dense", 64).c_str(), prReplFile, 64 * kMiB,
                                         std::size_t{64}));
  configure(benchmark::RegisterBenchmark(sized("prrepl/file/sparse", 64).c_str(), prReplFile, 64 * kMiB,
                                         std::size_t{64 * 1024}));
}

// Passes every run on to the console and keeps its real time per name.
class Recorder : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred && run.aggregate_name == "min") {
        times[run.run_name.function_name] = run.GetAdjustedRealTime();
        cpuTimes[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
  std::map<std::string, double> cpuTimes;
};

// Looks the fastest time up by name, with or without the "/real_time" suffix.
double timeOf(const std::map<std::string, double>& times, const std::string& name) {
  for (const std::string& key : {name, name + "/real_time"}) {
    auto it = times.find(key);
    if (it != times.end()) return it->second;
  }
  return 0;
}

int printTargets(const std::map<std::string, double>& times, const std::map<std::string, double>& cpuTimes) {
  int failed = 0;
  auto line = [&](const std::string& what, double value, bool atLeast, double bound) {
    if (value <= 0) {
      std::printf("%-58s %8s   (not run)\n", what.c_str(), "-");
      return;
    }
    const bool ok = atLeast ? value >= bound : value <= bound;
    failed += ok ? 0 : 1;
    std::printf("%-58s %8.2f   %s %.2f  %s\n", what.c_str(), value, atLeast ? ">=" : "<=", bound,
                ok ? "met" : "MISSED");
  };
  std::printf("\nTargets (real time)\n");
  const double copy64 = timeOf(times, "copy/64MiB");
  auto ratio = [&](const std::string& name) {
    const double t = timeOf(times, name);
    return t > 0 && copy64 > 0 ? copy64 / t : 0.0;
  };
  line("copy / replace case-sensitive sparse, 64 MiB", ratio("replace/case-sensitive/sparse/64MiB"), true, 0.8);
  line("copy / replace ignore-case sparse, 64 MiB", ratio("replace/ignore-case/sparse/64MiB"), true, 0.5);
  line("copy / replace case-sensitive dense, 64 MiB", ratio("replace/case-sensitive/dense/64MiB"), true, 0.3);
  line("copy / replace ignore-case dense, 64 MiB", ratio("replace/ignore-case/dense/64MiB"), true, 0.3);
  std::printf("For comparison, not targets:\n");
  const double copyHuge = timeOf(times, "copy/huge-pages/64MiB");
  for (const char* kind :
       {"case-sensitive/sparse", "ignore-case/sparse", "case-sensitive/dense", "ignore-case/dense"}) {
    const std::string name = std::string("replace/") + kind + "/64MiB";
    const double t = timeOf(times, name);
    const double c = timeOf(cpuTimes, name);
    std::printf("  %-40s copy on huge pages / replace %.2f; copy / replace in CPU time %.2f\n", kind,
                t > 0 ? copyHuge / t : 0.0, c > 0 ? timeOf(cpuTimes, "copy/64MiB") / c : 0.0);
  }
  std::printf("Doubling the text (time 128 MiB / time 64 MiB; 2.00 is linear, 10%% allowed for noise):\n");
  std::vector<std::string> names = {"copy"};
  for (const Kind& kind : kKinds) names.emplace_back(kind.name);
  for (const std::string& name : names) {
    const double t64 = timeOf(times, name + "/64MiB");
    const double t128 = timeOf(times, name + "/128MiB");
    line("  " + name, t64 > 0 ? t128 / t64 : 0.0, false, 2.2);
  }
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  registerAll();
  Recorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  benchmark::Shutdown();
  return printTargets(recorder.times, recorder.cpuTimes) == 0 ? 0 : 1;
}
