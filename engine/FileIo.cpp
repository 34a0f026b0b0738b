#include "engine/FileIo.h"

#include "engine/Errors.h"
#include "platform/FileHandle.h"
#include "platform/FileTransfer.h"
#include "platform/LargeBuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace engine::detail {
namespace {

using platform::fileCalls;
using platform::FileHandle;
using platform::SystemError;

bool writeAt(platform::NativeFile file, const char* data, std::size_t size, long long offset, std::size_t& done) {
  SystemError error = 0;
  return platform::writeFully(file, data, size, offset, done, error);
}

// Where a and b first differ (the shorter size when one begins the other).
std::size_t firstDifference(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  constexpr std::size_t kBlock = 4096;
  std::size_t i = 0;
  while (i + kBlock <= n && std::memcmp(a.data() + i, b.data() + i, kBlock) == 0) i += kBlock;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// The rest of writeFileInPlace, once the file is open.
void writeOpenFile(FileHandle& fd, const std::string& path, bool created, std::string_view bytes,
                   SaveOptions options) {
  platform::FileInfo info;
  if (fileCalls().info(fd.get(), info) != 0 || info.kind != platform::FileInfo::Kind::Regular)
    throw FileCreateError(path);
  // Read-only, whoever we are.
  if (!created && info.readOnly) throw FileCreateError(path);

  using off_t = long long;
  const off_t oldSize = info.stamp.size;
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<off_t>::max())) throw OutOfMemoryError();
  const auto newSize = static_cast<off_t>(bytes.size());

  // The old bytes that the new ones will cover: where they first differ
  // from the new ones (nothing before it is written), and the old bytes from
  // there on, to put back if writing fails.
  const auto covered = static_cast<std::size_t>(std::min(oldSize, newSize));
  std::size_t from = 0;
  std::string readBack;
  std::string_view old;  // the old bytes [from, covered), unless they are made on request
  const bool sameFile = options.previousStamp == info.stamp;
  const bool made = options.makePrevious && options.previousFrom <= covered &&
                    options.previousSize == static_cast<std::size_t>(oldSize) && sameFile;
  constexpr std::size_t kChunk = 64 * 1024;
  std::string chunk;
  if (made) {
    try {
      chunk.resize(kChunk);
    } catch (const std::bad_alloc&) {
      throw OutOfMemoryError();
    }
    from = options.previousFrom;
    while (from < covered) {
      const std::size_t n = std::min(kChunk, covered - from);
      options.makePrevious(from, n, chunk.data());
      const std::size_t same = firstDifference(std::string_view(chunk.data(), n), bytes.substr(from, n));
      from += same;
      if (same < n) break;
    }
  } else if (options.previous && options.previousFrom <= covered &&
             options.previousFrom + options.previous->size() == static_cast<std::size_t>(oldSize) && sameFile) {
    const std::size_t known = options.previousFrom;
    old = options.previous->substr(0, covered - known);
    from = known + firstDifference(old, bytes.substr(known, covered - known));
    old.remove_prefix(from - known);
  } else {
    try {
      platform::reserveLarge(readBack, covered);
      readBack.resize(covered);
    } catch (const std::bad_alloc&) {
      throw OutOfMemoryError();
    }
    std::size_t kept = 0;
    SystemError error = 0;
    if (!platform::readFully(fd.get(), readBack.data(), readBack.size(), 0, kept, error))
      throw FileCreateError(path);
    readBack.resize(kept);
    old = readBack;
    from = firstDifference(old, bytes.substr(0, covered));
    old.remove_prefix(std::min(from, old.size()));
  }

  std::size_t headDone = 0;
  auto fail = [&]() {
    std::size_t restored = 0;
    if (made) {
      for (std::size_t done = 0; done < headDone; done += kChunk) {
        const std::size_t n = std::min(kChunk, headDone - done);
        options.makePrevious(from + done, n, chunk.data());
        if (!writeAt(fd.get(), chunk.data(), n, static_cast<off_t>(from + done), restored)) break;
      }
    } else {
      writeAt(fd.get(), old.data(), std::min(headDone, old.size()), static_cast<off_t>(from), restored);
    }
    fileCalls().truncate(fd.get(), oldSize);
    throw StreamWriteError();
  };

  // Make sure the new bytes can be stored before any old byte is given up:
  // reserve their room, and in any case write the part beyond the old end
  // first. Where nothing could be reserved, a full disk may be reported only
  // when cached data is flushed: the grown part is flushed and checked then.
  bool reserved = false;
  if (options.reserveSpace && newSize > static_cast<off_t>(from)) {
    const SystemError error =
        fileCalls().reserve(fd.get(), static_cast<off_t>(from), newSize - static_cast<off_t>(from));
    if (error != 0 && !platform::isUnsupportedError(error)) fail();
    reserved = error == 0;
  }
  if (newSize > oldSize) {
    std::size_t tailDone = 0;
    if (!writeAt(fd.get(), bytes.data() + oldSize, static_cast<std::size_t>(newSize - oldSize), oldSize,
                 tailDone)) {
      fail();
    }
    if (!reserved && fileCalls().flush(fd.get()) != 0) fail();
  }
  if (!writeAt(fd.get(), bytes.data() + from, covered - from, static_cast<off_t>(from), headDone)) fail();
  if (newSize < oldSize && fileCalls().truncate(fd.get(), newSize) != 0) fail();
  // Nothing differed: the file still counts as written.
  if (newSize == oldSize && from == covered) fileCalls().touch(fd.get());
  // A late error reported by close (a network file system) can no longer be
  // undone; it is still reported.
  if (!fd.close()) throw StreamWriteError();
}

// Room for a last CR LF, and for a replacement near the end that makes the
// text a little longer without moving it to a larger buffer.
std::size_t textSpare(std::size_t size) { return 2 + std::min<std::size_t>(size / 16, 1 << 20); }

}  // namespace

std::string readWholeFile(const std::string& path, std::string* release, FileStamp* stamp) {
  std::string data;
  SystemError error = 0;
  try {
    if (platform::readWholeFile(path, data, error, {platform::OpenFor::Reading, release, stamp, textSpare}) !=
        platform::ReadResult::Read)
      throw FileOpenError(path);
  } catch (const std::bad_alloc&) {
    throw OutOfMemoryError();
  } catch (const std::length_error&) {
    throw OutOfMemoryError();
  }
  return data;
}

void writeFileInPlace(const std::string& path, std::string_view bytes, SaveOptions options) {
  bool created = false;
  SystemError error = 0;
  FileHandle fd(fileCalls().open(path, platform::OpenFor::Rewriting, error));
  if (!fd.isOpen() && platform::isMissingError(error)) {
    fd = FileHandle(fileCalls().open(path, platform::OpenFor::Creating, error));
    created = fd.isOpen();
  }
  if (!fd.isOpen()) throw FileCreateError(path);
  try {
    writeOpenFile(fd, path, created, bytes, options);
  } catch (...) {
    if (created) {
      fd = FileHandle();
      fileCalls().remove(path);  // there was no file before
    }
    throw;
  }
}

}  // namespace engine::detail
