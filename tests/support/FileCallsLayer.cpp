/*
 * Swaps the process-wide file-call table for static wrappers while a layer lives. The wrappers
 * pass calls on to the system table, apply planned failures and behaviours, and record most calls.
 * Only one layer works at a time: the constructor points active at itself, the wrappers reach it
 * through that pointer, and the destructor puts back the saved table. Counted calls go through
 * planned first, so occurrence numbers include calls that fail.
 */
#include "FileCallsLayer.h"

#include <algorithm>

namespace testsupport {

using platform::FileCalls;
using platform::NativeFile;
using platform::SystemError;

namespace {
// Null outside a layer's life, when self() must not be called.
FileCallsLayer* active = nullptr;
const FileCalls& real() { return platform::systemFileCalls(); }

// Used for the recorded fileSize, or -1 when the info cannot be read. It goes straight to the
// system calls, so it is neither counted nor failed by plans.
long long sizeOf(NativeFile file) {
  platform::FileInfo info;
  return real().info(file, info) == 0 ? info.stamp.size : -1;
}
}  // namespace

// The calls of the layer in place, as static functions the table can hold.
struct FileCallsLayer::Access {
  static FileCallsLayer& self() { return *active; }

  // The failure planned for this call, if any; counts the call.
  static const Failure* planned(Kind kind) {
    FileCallsLayer& s = self();
    // The first call of a kind counts as 1. The first matching Failure in list order wins, and
    // occurrence 0 matches every call.
    const int n = ++s.seen_[static_cast<std::size_t>(kind)];
    for (const Failure& f : s.failures)
      if (f.kind == kind && (f.occurrence == 0 || f.occurrence == n)) return &f;
    return nullptr;
  }

  static void record(Call call) { self().calls.push_back(std::move(call)); }

  static Call made(Kind kind, long long offset, std::size_t size, long long fileSize, bool failed) {
    Call call;
    call.kind = kind;
    call.offset = offset;
    call.size = size;
    call.fileSize = fileSize;
    call.failed = failed;
    return call;
  }

  static NativeFile open(const std::string& path, platform::OpenFor how, SystemError& error) {
    NativeFile file = platform::kNoFile;
    if (const Failure* f = planned(Kind::Open)) {
      error = f->error;
    } else {
      file = real().open(path, how, error);
    }
    Call call;
    call.kind = Kind::Open;
    call.failed = file == platform::kNoFile;
    call.path = path;
    call.how = how;
    record(call);
    return file;
  }

  static SystemError info(NativeFile file, platform::FileInfo& info) {
    // Info is counted and can be failed, but it is not recorded in calls.
    if (const Failure* f = planned(Kind::Info)) return f->error;
    return real().info(file, info);
  }

  // A read or write as planned: capped at maxTransfer, failed or empty.
  template <typename Move>
  static long long transfer(Kind kind, std::size_t size, long long offset, NativeFile file, SystemError& error,
                            Move move) {
    long long n = 0;
    const Failure* f = planned(kind);
    // moveNothing gives 0 bytes and no error. Once more than 1000 such calls come in a row, the
    // call instead sets looped and fails with the out-of-room error. The run resets only on a real
    // transfer.
    if (f != nullptr && f->moveNothing) {
      n = 0;
      if (++self().emptyInARow_ > 1000) {
        self().looped = true;
        error = platform::outOfRoomError();
        n = -1;
      }
    } else if (f != nullptr) {
      error = f->error;
      n = -1;
    } else {
      // maxTransfer caps each real move: with 10, a 25-byte write moves 10 and the caller must
      // come back for the rest.
      n = move(std::min(size, self().maxTransfer));
      self().emptyInARow_ = 0;
    }
    record(made(kind, offset, n > 0 ? static_cast<std::size_t>(n) : 0, sizeOf(file), n < 0));
    return n;
  }

  static long long read(NativeFile file, char* data, std::size_t size, SystemError& error) {
    // onRead runs before the plan is checked, even for a Read that will fail; ReadAt never calls
    // it.
    if (self().onRead) self().onRead();
    return transfer(Kind::Read, size, 0, file, error,
                    [&](std::size_t n) { return real().read(file, data, n, error); });
  }

  static long long readAt(NativeFile file, char* data, std::size_t size, long long offset, SystemError& error) {
    return transfer(Kind::ReadAt, size, offset, file, error,
                    [&](std::size_t n) { return real().readAt(file, data, n, offset, error); });
  }

  static long long writeAt(NativeFile file, const char* data, std::size_t size, long long offset,
                           SystemError& error) {
    FileCallsLayer& s = self();
    // With limit 100, 90 bytes written and 25 asked, only 10 are written. The next write finds
    // room 0, sets fullDone_ and fails. Later writes skip this check for good.
    return transfer(Kind::Write, size, offset, file, error, [&](std::size_t n) -> long long {
      const long long end = sizeOf(file);
      long long result = 0;
      if (s.fullDone_ == 0 && s.written_ + n > s.behaviour_.fullAfterBytes) {
        const std::size_t room = s.behaviour_.fullAfterBytes - s.written_;
        if (room == 0) {
          s.fullDone_ = 1;
          error = platform::outOfRoomError();
          return -1;
        }
        result = real().writeAt(file, data, room, offset, error);
      } else if (s.behaviour_.lateFullDisk && offset + static_cast<long long>(n) > end) {
        // Taken into the cache and lost: only the part inside the file lands.
        if (offset < end) {
          const auto inside = static_cast<std::size_t>(end - offset);
          if (real().writeAt(file, data, inside, offset, error) != static_cast<long long>(inside)) return -1;
        }
        // The whole count is reported, and added to written_, although the bytes past the end
        // never reach the file.
        s.pendingError_ = true;
        result = static_cast<long long>(n);
      } else {
        result = real().writeAt(file, data, n, offset, error);
      }
      if (result > 0) s.written_ += static_cast<std::size_t>(result);
      return result;
    });
  }

  // A call on an open file that gives an error number.
  template <typename Do>
  static SystemError simple(Kind kind, NativeFile file, long long offset, std::size_t size, Do doIt) {
    SystemError error = 0;
    if (const Failure* f = planned(kind))
      error = f->error;
    else
      error = doIt();
    record(made(kind, offset, size, file == platform::kNoFile ? 0 : sizeOf(file), error != 0));
    return error;
  }

  static SystemError reserve(NativeFile file, long long offset, long long length) {
    return simple(Kind::Reserve, file, offset, static_cast<std::size_t>(length), [&]() -> SystemError {
      // cannotReserve applies only when no failure was planned for this Reserve.
      if (self().behaviour_.cannotReserve) return platform::unsupportedError();
      return real().reserve(file, offset, length);
    });
  }

  // A flush or close reports what the cache could not store.
  static SystemError lateError(SystemError error) {
    FileCallsLayer& s = self();
    // One pending error is reported once, by whichever flush or close comes first, replacing the
    // system's own result.
    if (!s.pendingError_) return error;
    s.pendingError_ = false;
    return platform::outOfRoomError();
  }

  static SystemError flush(NativeFile file) {
    return simple(Kind::Sync, file, 0, 0, [&] { return lateError(real().flush(file)); });
  }
  static SystemError truncate(NativeFile file, long long size) {
    return simple(Kind::Truncate, file, size, 0, [&] { return real().truncate(file, size); });
  }
  static SystemError touch(NativeFile file) {
    return simple(Kind::Touch, file, 0, 0, [&] { return real().touch(file); });
  }
  static SystemError setPermissions(NativeFile file, unsigned permissions) {
    return simple(Kind::Permissions, file, permissions, 0,
                  [&] { return real().setPermissions(file, permissions); });
  }
  static SystemError close(NativeFile file) {
    // Taken before closing, while the handle is still valid.
    const long long size = sizeOf(file);
    SystemError error = 0;
    if (const Failure* f = planned(Kind::Close)) {
      // A planned Close failure still closes the real file, but it leaves pendingError_ set.
      real().close(file);
      error = f->error;
    } else {
      error = lateError(real().close(file));
    }
    record(made(Kind::Close, 0, 0, size, error != 0));
    return error;
  }
  static SystemError pathInfo(const std::string& path, platform::FileInfo& info) {
    // Neither counted, failed nor recorded.
    return real().pathInfo(path, info);
  }
  template <typename Do>
  static SystemError onPath(Kind kind, const std::string& path, Do doIt) {
    SystemError error = 0;
    if (const Failure* f = planned(kind))
      error = f->error;
    else
      error = doIt();
    Call call;
    call.kind = kind;
    call.failed = error != 0;
    call.path = path;
    record(call);
    return error;
  }
  static SystemError rename(const std::string& from, const std::string& to) {
    return onPath(Kind::Rename, to, [&] { return real().rename(from, to); });
  }
  static SystemError remove(const std::string& path) {
    return onPath(Kind::Remove, path, [&] { return real().remove(path); });
  }
  static SystemError flushFolder(const std::string& folder) {
    return onPath(Kind::FlushFolder, folder, [&] { return real().flushFolder(folder); });
  }
};

FileCallsLayer::FileCallsLayer(Behaviour behaviour) : behaviour_(behaviour), saved_(platform::fileCalls()) {
  active = this;
  platform::fileCalls() =
      FileCalls{Access::open,    Access::info,     Access::read,     Access::readAt, Access::writeAt,
                Access::reserve, Access::flush,    Access::truncate, Access::touch,  Access::setPermissions,
                Access::close,   Access::pathInfo, Access::rename,   Access::remove, Access::flushFolder};
}

FileCallsLayer::~FileCallsLayer() {
  platform::fileCalls() = saved_;
  active = nullptr;
}

std::vector<FileCallsLayer::Call> FileCallsLayer::ofKind(Kind kind) const {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}

std::vector<FileCallsLayer::Kind> FileCallsLayer::order(const std::vector<Kind>& kept) const {
  std::vector<Kind> out;
  for (const Call& c : calls)
    if (std::find(kept.begin(), kept.end(), c.kind) != kept.end()) out.push_back(c.kind);
  return out;
}

std::size_t FileCallsLayer::bytesWritten() const {
  std::size_t total = 0;
  // Sums the recorded moved bytes, so failed writes add 0 and lateFullDisk writes count in full.
  for (const Call& c : writes()) total += c.size;
  return total;
}

}  // namespace testsupport
