#pragma once
// Moving bytes between files and memory through the file service: the read
// and write loops, reading a whole file, and replacing a whole file at once.

#include "platform/FileCalls.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Reads size bytes at offset; a call that moves fewer goes on from where it
// stopped, and only the end of the file stops it short. done tells how many
// were read. False on an error (error set).
bool readFully(NativeFile file, char* data, std::size_t size, long long offset, std::size_t& done,
               SystemError& error);

// Writes all of [data, data + size) at offset; a call that moves fewer goes
// on from where it stopped. done tells how far it got. False on an error, or
// when a call moves nothing at all (then error is the disk-full error): it
// never loops.
bool writeFully(NativeFile file, const char* data, std::size_t size, long long offset, std::size_t& done,
                SystemError& error);

struct WholeFileOptions {
  OpenFor how = OpenFor::Reading;  // Reading or ReadingShared
  // Emptied once the file is open, so that its memory can be reused.
  std::string* release = nullptr;
  // Receives the version of the file that was read; its size is -1 when the
  // file changed size while it was read.
  FileStamp* stamp = nullptr;
  // Capacity to keep beyond the file's size, for a caller that goes on to
  // make the text a little longer.
  std::size_t (*spare)(std::size_t size) = nullptr;
};

enum class ReadResult { Read, Missing, Failed };

// Every byte of the regular file at path, read until the end of the file
// however many bytes that turns out to be (bytes another program appends
// meanwhile are read too). Missing when there is no such file; Failed when it
// cannot be opened or read, or is no regular file (error is then the
// system's error number, or 0). bytes is changed only on Read. Throws
// std::bad_alloc or std::length_error when the file does not fit in memory.
ReadResult readWholeFile(const std::string& path, std::string& bytes, SystemError& error,
                         const WholeFileOptions& options = {});

// Replaces the file at path by bytes as one step: the new contents go to a
// fresh file in the same folder (readable by its owner only while it is
// written, when it replaces an existing file), which is flushed to disk and
// renamed over the old one; the folder is flushed after, so that the
// replacement itself lasts. A link is followed and kept; the old file's
// permission bits are kept. False, with the file untouched, when the file or
// its folder is read-only, when path names something other than a regular
// file, or when creating, writing, flushing or renaming fails.
bool replaceWholeFile(const std::string& path, std::string_view bytes);

}  // namespace platform
