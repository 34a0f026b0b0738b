#pragma once
// A file system layer for the tests, put in place of the file service's calls
// while it lives: it passes every call on to the system's own, records the
// calls and their order, and can
// - move fewer bytes than asked in each read or write (maxTransfer);
// - fail any call, the n-th of its kind or every one, with any error number,
//   or make a read or write move nothing at all;
// - play a file system that cannot reserve room, and one that accepts bytes
//   past the end of a file into its cache, loses them, and reports the full
//   disk only at the next flush or close (as NFS, SMB with caching and FUSE
//   with write-back caching do);
// - act while a file is read (onRead).

#include "platform/FileCalls.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct LayerBehaviour {
  bool cannotReserve = false;  // reserving is not supported
  bool lateFullDisk = false;   // bytes past the end are lost; the next flush or close fails
  // After this many bytes the disk is full once: the write that reaches it
  // stops there, the next one fails with the disk-full error, later ones
  // succeed again.
  std::size_t fullAfterBytes = static_cast<std::size_t>(-1);
};

class FileCallsLayer {
public:
  enum class Kind {
    Open,
    Read,
    ReadAt,
    Write,
    Reserve,
    Sync,
    Truncate,
    Touch,
    Permissions,
    Close,
    Rename,
    Remove,
    FlushFolder,
    Info,
    Count  // how many kinds there are, no kind of call
  };
  struct Call {
    Kind kind = Kind::Open;
    long long offset = 0;    // Read, ReadAt, Write, Reserve; the new size for Truncate
    std::size_t size = 0;    // bytes moved by Read, ReadAt, Write; asked for by Reserve
    long long fileSize = 0;  // the file's size after the call (calls on an open file)
    bool failed = false;
    std::string path;                                    // Open, Rename (its target), Remove, FlushFolder
    platform::OpenFor how = platform::OpenFor::Reading;  // Open
  };
  // Fails the occurrence-th call of kind (counted from 1; 0 for every one)
  // with error; with moveNothing instead, a read or write moves no byte.
  struct Failure {
    Kind kind;
    int occurrence = 0;
    platform::SystemError error = 0;
    bool moveNothing = false;
  };

  using Behaviour = LayerBehaviour;

  explicit FileCallsLayer(Behaviour behaviour = Behaviour());
  ~FileCallsLayer();
  FileCallsLayer(const FileCallsLayer&) = delete;
  FileCallsLayer& operator=(const FileCallsLayer&) = delete;

  std::vector<Call> calls;
  std::vector<Failure> failures;
  std::size_t maxTransfer = static_cast<std::size_t>(-1);
  std::function<void()> onRead;  // before every Read
  // Set when a caller went on asking after a thousand reads or writes in a
  // row that moved nothing: a loop that would never end. The call then fails.
  bool looped = false;

  std::vector<Call> writes() const { return ofKind(Kind::Write); }
  std::vector<Call> ofKind(Kind kind) const;
  // The kinds of the calls, in order, keeping only the kinds given.
  std::vector<Kind> order(const std::vector<Kind>& kept) const;
  std::size_t bytesWritten() const;

private:
  struct Access;
  Behaviour behaviour_;
  bool pendingError_ = false;
  std::size_t written_ = 0;
  int fullDone_ = 0;
  int emptyInARow_ = 0;
  std::vector<int> seen_ = std::vector<int>(static_cast<std::size_t>(Kind::Count), 0);
  platform::FileCalls saved_;
};

}  // namespace testsupport
