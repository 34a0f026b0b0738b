/*
 * Gives the engine tests scratch files and a plain model of replacement to compare the engine
 * against. TempDir makes a unique folder with mkdtemp and deletes it with all its contents when
 * destroyed. writeFile, readFile, statOf and ageFile throw std::runtime_error on failure, so a
 * test stops rather than comparing wrong data. ageFile and keepsAgedTime set and check one fixed
 * modification time, which lets a test tell whether the engine rewrote a file. The ref functions
 * redo case folding, search, replacement, line splitting and CR LF joining with simple loops,
 * using 1-based positions where 0 means not found.
 */
#pragma once
// Helpers of the engine tests: a temporary folder, whole-file access,
// time stamps, a child process, and the step-by-step reference model.

#include "engine/Replace.h"
#include "platform/CodePage1251.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace enginetest {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
  TempDir() {
    // mkdtemp overwrites the trailing XXXXXX in place, so pattern must be a writable std::string
    // passed through data(); on success it holds the created folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "parloven-engine-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // Only joins name onto the folder path; no file is created.
  std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
  std::filesystem::path path_;
};

inline void writeFile(const std::string& path, std::string_view bytes) {
  // trunc lets a shorter text fully replace a longer one, and binary writes CR LF and zero bytes
  // unchanged.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  // Reads every byte up to end of file, including CR and zero bytes.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline struct stat statOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw std::runtime_error("cannot stat " + path);
  return st;
}

// Puts the file's modification time far into the past, so that a rewrite
// shows however fast it happens.
inline void ageFile(const std::string& path) {
  // Access time and modification time are both set to the same fixed instant with zero
  // nanoseconds.
  const struct timespec times[2] = {{978307200, 0}, {978307200, 0}};  // 2001-01-01
  if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) throw std::runtime_error("utimensat failed");
}

inline bool keepsAgedTime(const std::string& path) {
  const struct stat st = statOf(path);
  // Nanoseconds are compared too, so a rewrite within the same second still counts as a change.
  return st.st_mtim.tv_sec == 978307200 && st.st_mtim.tv_nsec == 0;
}

// Runs body in a child process and returns its exit code (-1 when it died
// by a signal). The child leaves with _exit, past the test framework.
inline int runInChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    int code = 99;
    try {
      code = body();
    } catch (...) {
      // An exception in the child becomes exit code 98, so it never unwinds back into the forked
      // copy of the test run.
      code = 98;
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A normal exit gives its code from 0 to 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// --- Reference model, step by step and without shortcuts -----------------

inline std::string refUpper(std::string_view text) {
  std::string out;
  for (char c : text) out.push_back(static_cast<char>(platform::cp1251Upper(static_cast<unsigned char>(c))));
  return out;
}

inline std::size_t refFindPosition(std::string_view pattern, std::string_view text) {
  // The result is 1-based, with 0 for not found, an empty pattern, an empty text or a pattern
  // longer than the text; "ab" in "xab" gives 2.
  if (pattern.empty() || text.empty() || pattern.size() > text.size()) return 0;
  for (std::size_t i = 0; i + pattern.size() <= text.size(); ++i) {
    if (text.substr(i, pattern.size()) == pattern) return i + 1;
  }
  return 0;
}

inline std::string refReplace(std::string_view source, std::string_view find, std::string_view replacement,
                              engine::ReplaceFlags flags) {
  // With ignoreCase, the match is searched for in upper-cased copies, but the bytes copied out
  // come from source, so unreplaced text keeps its case. Offsets agree between the copies because
  // refUpper keeps the length.
  const std::string searchText = flags.ignoreCase ? refUpper(source) : std::string(source);
  const std::string pattern = flags.ignoreCase ? refUpper(find) : std::string(find);
  std::string_view search = searchText;
  std::string_view rest = source;
  std::string result;
  while (!search.empty()) {
    const std::size_t p = refFindPosition(pattern, search);
    if (p == 0) {
      result += rest;
      return result;
    }
    // Example with replaceAll: source "aXbXc", find "X", replacement "YY". The first match at p=2
    // gives "aYY" and rest "bXc". The next gives "aYYbYY" and rest "c", which is appended once no
    // match is left.
    result += rest.substr(0, p - 1);
    result += replacement;
    rest.remove_prefix(p - 1 + find.size());
    if (!flags.replaceAll) {
      result += rest;
      return result;
    }
    // search moves forward exactly as far as rest did, so the next match starts after this one and
    // inserted text is never searched.
    search.remove_prefix(p - 1 + pattern.size());
  }
  return result;
}

inline std::vector<std::string> refSplit(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  // Past the end, at gives '\0', so no check reads out of range.
  auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  // A zero byte ends the text; nothing after it becomes a line.
  while (i < text.size() && at(i) != '\0') {
    std::size_t j = i;
    while (j < text.size() && at(j) != '\r' && at(j) != '\n' && at(j) != '\0') ++j;
    lines.emplace_back(text.substr(i, j - i));
    i = j;
    // CR LF, a lone CR and a lone LF each end one line, and a final break adds no empty line.
    // "a\n\rb" gives "a", "" and "b".
    if (i < text.size() && at(i) == '\r') ++i;
    if (i < text.size() && at(i) == '\n') ++i;
  }
  return lines;
}

inline std::string refJoin(const std::vector<std::string>& lines) {
  std::string text;
  // Every line, the last included, gets CR LF; no lines give an empty text.
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// "a\nb" becomes "a\r\nb\r\n".
inline std::string refNormalise(std::string_view text) { return refJoin(refSplit(text)); }

} // namespace enginetest
