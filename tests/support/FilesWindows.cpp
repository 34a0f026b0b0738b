/*
 * Windows versions of the test file helpers. Each converts the UTF-8 path with systemPath, and
 * opens go through CreateFileW with full sharing, so files held open elsewhere can still be
 * reached. Handles close through a unique_ptr deleter on every path, including throws. statOf
 * builds a stat from attribute data, and keepsAgedTime compares raw FILETIME values.
 */
#include "tests/support/Files.h"

#include "platform/SystemPath.h"

#include <memory>
#include <stdexcept>
#include <windows.h>

namespace testsupport {

namespace {

// 2001-01-01 00:00:00 UTC in FILETIME units (100 ns since 1601).
constexpr ULONGLONG kAgedTime = 126227808000000000ULL;
// Seconds between 1601-01-01 and 1970-01-01.
constexpr ULONGLONG kUnixEpoch = 11644473600ULL;

struct HandleCloser {
  void operator()(HANDLE h) const { CloseHandle(h); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

Handle open(const std::string& path, DWORD access, DWORD disposition, const char* what) {
  const HANDLE h = CreateFileW(platform::systemPath(path).c_str(), access,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw std::runtime_error(std::string(what) + path);
  return Handle(h);
}

// Joins the two 32-bit halves into one count of 100-ns units.
ULONGLONG value(const FILETIME& t) { return (ULONGLONG{t.dwHighDateTime} << 32) | t.dwLowDateTime; }

// Divides the count down to whole seconds, then subtracts kUnixEpoch to get Unix time.
time_t unixTime(const FILETIME& t) { return static_cast<time_t>(value(t) / 10000000 - kUnixEpoch); }

}  // namespace

std::string readFile(const std::string& path) {
  const Handle file = open(path, GENERIC_READ, OPEN_EXISTING, "cannot read ");
  std::string bytes;
  char chunk[65536];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(file.get(), chunk, sizeof chunk, &n, nullptr)) throw std::runtime_error("cannot read " + path);
    // ReadFile reports 0 bytes at end of file, which ends the loop.
    if (n == 0) break;
    bytes.append(chunk, n);
  }
  return bytes;
}

// Opened, not created anew, so that the attributes of a file that is there
// (hidden, read-only) stay as they are, as a file's mode does elsewhere.
void writeFile(const std::string& path, std::string_view bytes) {
  const Handle file = open(path, GENERIC_WRITE, OPEN_ALWAYS, "cannot write ");
  // OPEN_ALWAYS keeps the old contents, so the end is set at the new handle's position 0 to empty
  // the file first.
  if (!SetEndOfFile(file.get())) throw std::runtime_error("cannot truncate " + path);
  std::size_t done = 0;
  while (done < bytes.size()) {
    // Chunks of at most 1 GiB, since one WriteFile call takes a DWORD count.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD n = 0;
    if (!WriteFile(file.get(), bytes.data() + done, chunk, &n, nullptr) || n == 0)
      throw std::runtime_error("short write to " + path);
    done += n;
  }
}

// What Windows keeps of the fields: the kind, the write bits (the read-only
// attribute), the size (as far as the field holds it) and the times.
struct stat statOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(platform::systemPath(path).c_str(), GetFileExInfoStandard, &data))
    throw std::runtime_error("cannot stat " + path);
  struct stat st {};
  const bool folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const bool readOnly = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  // Only the read-only attribute reaches the permission bits: 0444 when set, 0666 otherwise.
  st.st_mode = static_cast<unsigned short>((folder ? S_IFDIR : S_IFREG) | (readOnly ? 0444 : 0666));
  st.st_nlink = 1;
  st.st_size = static_cast<_off_t>((ULONGLONG{data.nFileSizeHigh} << 32) | data.nFileSizeLow);
  st.st_atime = unixTime(data.ftLastAccessTime);
  st.st_mtime = unixTime(data.ftLastWriteTime);
  st.st_ctime = unixTime(data.ftCreationTime);
  return st;
}

void makeReadOnly(const std::string& path) {
  const std::wstring wide = platform::systemPath(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  // The other attributes are kept; only the read-only bit is added.
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      !SetFileAttributesW(wide.c_str(), attributes | FILE_ATTRIBUTE_READONLY))
    throw std::runtime_error("cannot make read-only " + path);
}

void ageFile(const std::string& path) {
  // FILE_WRITE_ATTRIBUTES is the access SetFileTime needs.
  const Handle file = open(path, FILE_WRITE_ATTRIBUTES, OPEN_EXISTING, "cannot open ");
  const FILETIME aged{static_cast<DWORD>(kAgedTime), static_cast<DWORD>(kAgedTime >> 32)};
  // Creation time stays as it is; the access and write times both get the aged value.
  if (!SetFileTime(file.get(), nullptr, &aged, &aged)) throw std::runtime_error("SetFileTime failed");
}

bool keepsAgedTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(platform::systemPath(path).c_str(), GetFileExInfoStandard, &data))
    throw std::runtime_error("cannot stat " + path);
  // Compares the exact 100-ns value, unlike statOf, which keeps whole seconds.
  return value(data.ftLastWriteTime) == kAgedTime;
}

}  // namespace testsupport
