#include "platform/FileTransfer.h"

#include "platform/FileHandle.h"
#include "platform/LargeBuffer.h"
#include "platform/Paths.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace platform {

FileCalls& fileCalls() {
  static FileCalls calls = systemFileCalls();
  return calls;
}

bool readFully(NativeFile file, char* data, std::size_t size, long long offset, std::size_t& done,
               SystemError& error) {
  done = 0;
  while (done < size) {
    const long long n =
        fileCalls().readAt(file, data + done, size - done, offset + static_cast<long long>(done), error);
    if (n < 0) return false;
    if (n == 0) break;  // the end of the file
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool writeFully(NativeFile file, const char* data, std::size_t size, long long offset, std::size_t& done,
                SystemError& error) {
  done = 0;
  while (done < size) {
    const long long n =
        fileCalls().writeAt(file, data + done, size - done, offset + static_cast<long long>(done), error);
    if (n < 0) return false;
    if (n == 0) {
      error = outOfRoomError();
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

ReadResult readWholeFile(const std::string& path, std::string& bytes, SystemError& error,
                         const WholeFileOptions& options) {
  error = 0;
  const FileHandle file(fileCalls().open(path, options.how, error));
  if (!file.isOpen()) return isMissingError(error) ? ReadResult::Missing : ReadResult::Failed;
  FileInfo info;
  error = fileCalls().info(file.get(), info);
  if (error != 0 || info.kind != FileInfo::Kind::Regular) return ReadResult::Failed;
  if (options.release != nullptr) std::string().swap(*options.release);

  std::string data;
  const auto size = static_cast<unsigned long long>(std::max<long long>(info.stamp.size, 0));
  if (size >= data.max_size()) throw std::bad_alloc();
  const std::size_t spare = options.spare ? options.spare(static_cast<std::size_t>(size)) : 0;
  reserveLarge(data, static_cast<std::size_t>(size) + spare);
  // One byte more than the size taken, so that the end of the file is seen in
  // the first round when the file did not grow meanwhile.
  data.resize(std::max<std::size_t>(static_cast<std::size_t>(size) + 1, 4096));
  std::size_t got = 0;
  for (;;) {
    if (got == data.size()) data.resize(data.size() + data.size() / 2);  // the file grew
    const long long n = fileCalls().read(file.get(), data.data() + got, data.size() - got, error);
    if (n < 0) return ReadResult::Failed;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  data.resize(got);
  if (options.stamp != nullptr) {
    *options.stamp = info.stamp;
    if (static_cast<unsigned long long>(got) != size) options.stamp->size = -1;  // changed while read
  }
  bytes = std::move(data);
  return ReadResult::Read;
}

bool replaceWholeFile(const std::string& path, std::string_view bytes) {
  if (nameOf(path).empty()) return false;
  // Replace the file a link points at, and keep the link.
  const std::string target = linkTarget(path);
  if (target.empty()) return false;

  FileInfo info;
  bool exists = false;
  if (const SystemError error = fileCalls().pathInfo(target, info); error == 0) {
    if (info.kind != FileInfo::Kind::Regular || info.readOnly) return false;
    exists = true;
  } else if (!isMissingError(error)) {
    return false;
  }

  const std::string folder = folderOf(target);
  FileInfo folderInfo;
  if (fileCalls().pathInfo(folder, folderInfo) != 0 || folderInfo.kind != FileInfo::Kind::Folder ||
      folderInfo.readOnly)
    return false;

  // While it is written, a copy of an existing file is its owner's alone; it
  // gets the old file's permissions once it is complete.
  static std::atomic<unsigned> counter{0};
  const std::string base = nameOf(target);
  std::string temp;
  FileHandle file;
  SystemError error = 0;
  for (int attempt = 0; attempt < 100 && !file.isOpen(); ++attempt) {
    temp = joinPath(folder, "." + base + ".tmp" + processTag() + "-" + std::to_string(counter++));
    file = FileHandle(fileCalls().open(temp, exists ? OpenFor::CreatingPrivate : OpenFor::Creating, error));
    if (!file.isOpen() && !isExistsError(error)) return false;
  }
  if (!file.isOpen()) return false;

  std::size_t done = 0;
  bool ok = writeFully(file.get(), bytes.data(), bytes.size(), 0, done, error);
  if (ok && exists) ok = fileCalls().setPermissions(file.get(), info.permissions) == 0;
  if (ok) ok = fileCalls().flush(file.get()) == 0;
  if (!file.close()) ok = false;
  if (ok) ok = fileCalls().rename(temp, target) == 0;
  if (!ok) {
    fileCalls().remove(temp);
    return false;
  }
  // Make the rename itself durable; the new contents are in place either way.
  fileCalls().flushFolder(folder);
  return true;
}

}  // namespace platform
