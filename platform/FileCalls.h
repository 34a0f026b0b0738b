#pragma once
// The file service: every system call that opens, reads, writes, flushes,
// renames or removes a file goes through the table fileCalls(). Each system
// fills it in its own file; tests put a table of their own in its place to
// play short transfers, failures with any error number, and to see the order
// of the calls.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// A file opened through the service: a descriptor, or a Windows handle.
using NativeFile = std::intptr_t;
inline constexpr NativeFile kNoFile = -1;

// An error number as the system spells it: errno, or GetLastError()'s value.
// 0 means no error.
using SystemError = int;

// What tells a file's version apart: a write or a change of any kind moves
// its change time.
struct FileStamp {
  std::uint64_t volume = 0;  // the device, or the volume's serial number
  std::uint64_t id = 0;      // the inode, or the file ID
  long long size = -1;
  long long modified = 0;  // nanoseconds since the system's epoch
  long long changed = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct FileInfo {
  enum class Kind { Regular, Folder, Other };
  Kind kind = Kind::Other;
  // Read-only to us whoever we are: the owner-write bit is clear, or the
  // read-only attribute is set. Root and Wine would let us write such a file;
  // we do not.
  bool readOnly = false;
  unsigned permissions = 0;  // the permission bits where the system has them
  FileStamp stamp;
};

enum class OpenFor {
  Reading,         // read; other programs may read it too but not write it
  ReadingShared,   // read; other programs may do anything meanwhile
  Rewriting,       // an existing file, to read and write; nobody else may write it
  Creating,        // a new file only (fails when the name exists), to read and write
  CreatingPrivate  // as Creating, readable and writable by its owner only
};

// Calls that can be interrupted by a signal are repeated inside: a caller
// never sees EINTR. Counts are bytes; -1 is an error, with error set.
struct FileCalls {
  // Opens path; never waits for another program. kNoFile on failure.
  NativeFile (*open)(const std::string& path, OpenFor how, SystemError& error);
  SystemError (*info)(NativeFile file, FileInfo& info);
  // Reads at the file's position; 0 at its end. May move fewer bytes than asked.
  long long (*read)(NativeFile file, char* data, std::size_t size, SystemError& error);
  long long (*readAt)(NativeFile file, char* data, std::size_t size, long long offset, SystemError& error);
  long long (*writeAt)(NativeFile file, const char* data, std::size_t size, long long offset, SystemError& error);
  // Reserves room for [offset, offset + length) without changing the size.
  SystemError (*reserve)(NativeFile file, long long offset, long long length);
  // Waits until the data written is on the disk.
  SystemError (*flush)(NativeFile file);
  SystemError (*truncate)(NativeFile file, long long size);
  // Sets the time stamps to now.
  SystemError (*touch)(NativeFile file);
  SystemError (*setPermissions)(NativeFile file, unsigned permissions);
  // An error here is a late write error (a network file system).
  SystemError (*close)(NativeFile file);
  // What stands at path, links followed; an error when nothing does.
  SystemError (*pathInfo)(const std::string& path, FileInfo& info);
  // Puts from in place of to, in one step; to may exist.
  SystemError (*rename)(const std::string& from, const std::string& to);
  SystemError (*remove)(const std::string& path);
  // Makes the folder's own entries (a rename into it) durable.
  SystemError (*flushFolder)(const std::string& folder);
};

// The calls in use: the system's own unless a test replaced them.
FileCalls& fileCalls();
// The system's own calls, for a test's table to pass on to.
const FileCalls& systemFileCalls();

// What an error number means, in the system's own spellings.
bool isMissingError(SystemError error);      // no such file (or folder on the way)
bool isUnsupportedError(SystemError error);  // the file system cannot do this
bool isExistsError(SystemError error);       // the name is taken
SystemError outOfRoomError();                // the disk is full
SystemError unsupportedError();              // one spelling of "cannot do this"

// The file at the end of path's links (path itself where it is no link):
// what a replacement of the file must replace. Empty when a link cannot be
// followed.
std::string linkTarget(const std::string& path);

// A text that no other process uses at the same time: for names of
// temporary files.
std::string processTag();

}  // namespace platform
