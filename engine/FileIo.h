#pragma once
// Reading a whole file and rewriting a file in place, with the errors the
// user sees.

#include "platform/FileCalls.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::detail {

using platform::FileStamp;

// Every byte of the regular file at path, read until the end of the file
// (however many bytes that turns out to be). Another program that is writing
// the file keeps us out. Once the file is open,
// release (when given) is emptied so that its memory can be reused.
// stamp, when given, receives the version of the file that was read.
// Throws FileOpenError, OutOfMemoryError.
std::string readWholeFile(const std::string& path, std::string* release = nullptr, FileStamp* stamp = nullptr);

struct SaveOptions {
  // Reserve the room the new bytes need before any old byte is overwritten.
  // Off only to try the way taken where the file system cannot reserve.
  bool reserveSpace = true;
  // The file's bytes from previousFrom on, as read earlier, if known, and the
  // version they were read from; the file's first previousFrom bytes are
  // known to be the first previousFrom of the new bytes. While the file is
  // still that version, they stand in for reading its old bytes back.
  std::optional<std::string_view> previous;
  std::size_t previousFrom = 0;
  FileStamp previousStamp;
  // Instead of previous: a file of previousSize bytes whose old bytes from
  // previousFrom on are made on request, size bytes from offset into out.
  std::function<void(std::size_t offset, std::size_t size, char* out)> makePrevious;
  std::size_t previousSize = 0;
};

// Makes the file at path hold exactly bytes, rewriting it in place: the same
// file (its identity, owner, permissions, links; a symbolic link is
// followed), with no temporary file and no backup. Only the bytes from the
// first one that differs are written; the part beyond the old end first, and
// made durable before any old byte is overwritten where no room could be
// reserved. A read-only file (owner-write bit clear, or the read-only
// attribute) is read-only to us, also when running as root.
// Throws FileCreateError (nothing written), OutOfMemoryError (nothing
// written), StreamWriteError (the file is back to its previous contents).
void writeFileInPlace(const std::string& path, std::string_view bytes, SaveOptions options = {});

}  // namespace engine::detail
