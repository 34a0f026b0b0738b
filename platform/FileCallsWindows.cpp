#include "platform/FileCalls.h"

#include "platform/SystemPath.h"
#include "platform/WideText.h"

#include <algorithm>
#include <windows.h>

namespace platform {
namespace {

HANDLE handleOf(NativeFile file) { return reinterpret_cast<HANDLE>(file); }
NativeFile fileOf(HANDLE handle) { return reinterpret_cast<NativeFile>(handle); }

// One call moves at most this much: the counts Windows takes are 32 bits wide.
constexpr std::size_t kMostAtOnce = 1u << 30;

long long nanoseconds(LARGE_INTEGER t) { return t.QuadPart * 100; }  // 100-nanosecond units

// Sharing decides who else may use the file while we hold it: a reader lets
// others read, a writer lets nobody in. A file another program holds open in
// a way that conflicts gives a sharing violation, before any byte changes.
NativeFile openFile(const std::string& path, OpenFor how, SystemError& error) {
  DWORD access = GENERIC_READ;
  DWORD share = 0;
  DWORD disposition = OPEN_EXISTING;
  switch (how) {
    case OpenFor::Reading:
      share = FILE_SHARE_READ;
      break;
    case OpenFor::ReadingShared:
      share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
      break;
    case OpenFor::Rewriting:
      access = GENERIC_READ | GENERIC_WRITE;
      break;
    case OpenFor::Creating:
    case OpenFor::CreatingPrivate:  // held without sharing while it is written
      access = GENERIC_READ | GENERIC_WRITE;
      disposition = CREATE_NEW;
      break;
  }
  const HANDLE handle =
      CreateFileW(systemPath(path).c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = static_cast<SystemError>(GetLastError());
    return kNoFile;
  }
  error = 0;
  return fileOf(handle);
}

SystemError infoOf(NativeFile file, FileInfo& info) {
  const HANDLE handle = handleOf(file);
  BY_HANDLE_FILE_INFORMATION about{};
  FILE_BASIC_INFO basic{};
  if (!GetFileInformationByHandle(handle, &about) ||
      !GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic))
    return static_cast<SystemError>(GetLastError());
  const bool folder = (about.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  info.kind = folder                                  ? FileInfo::Kind::Folder
              : GetFileType(handle) == FILE_TYPE_DISK ? FileInfo::Kind::Regular
                                                      : FileInfo::Kind::Other;
  // Windows itself ignores the attribute on folders.
  info.readOnly = !folder && (about.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  info.permissions = 0;
  info.stamp.volume = about.dwVolumeSerialNumber;
  info.stamp.id = (static_cast<std::uint64_t>(about.nFileIndexHigh) << 32) | about.nFileIndexLow;
  info.stamp.size =
      static_cast<long long>((static_cast<std::uint64_t>(about.nFileSizeHigh) << 32) | about.nFileSizeLow);
  info.stamp.modified = nanoseconds(basic.LastWriteTime);
  info.stamp.changed = nanoseconds(basic.ChangeTime);
  return 0;
}

OVERLAPPED at(long long offset) {
  OVERLAPPED place{};
  place.Offset = static_cast<DWORD>(static_cast<unsigned long long>(offset) & 0xFFFFFFFFu);
  place.OffsetHigh = static_cast<DWORD>(static_cast<unsigned long long>(offset) >> 32);
  return place;
}

long long readSome(NativeFile file, char* data, std::size_t size, SystemError& error) {
  DWORD got = 0;
  if (ReadFile(handleOf(file), data, static_cast<DWORD>(std::min(size, kMostAtOnce)), &got, nullptr)) return got;
  const DWORD e = GetLastError();
  if (e == ERROR_HANDLE_EOF) return 0;
  error = static_cast<SystemError>(e);
  return -1;
}

long long readSomeAt(NativeFile file, char* data, std::size_t size, long long offset, SystemError& error) {
  OVERLAPPED place = at(offset);
  DWORD got = 0;
  if (ReadFile(handleOf(file), data, static_cast<DWORD>(std::min(size, kMostAtOnce)), &got, &place)) return got;
  const DWORD e = GetLastError();
  if (e == ERROR_HANDLE_EOF) return 0;
  error = static_cast<SystemError>(e);
  return -1;
}

long long writeSomeAt(NativeFile file, const char* data, std::size_t size, long long offset, SystemError& error) {
  OVERLAPPED place = at(offset);
  DWORD put = 0;
  if (WriteFile(handleOf(file), data, static_cast<DWORD>(std::min(size, kMostAtOnce)), &put, &place)) return put;
  error = static_cast<SystemError>(GetLastError());
  return -1;
}

SystemError lastErrorUnless(BOOL done) { return done ? 0 : static_cast<SystemError>(GetLastError()); }

// The room the file takes on the disk, its size unchanged.
SystemError reserveRoom(NativeFile file, long long offset, long long length) {
  FILE_ALLOCATION_INFO room{};
  room.AllocationSize.QuadPart = offset + length;
  return lastErrorUnless(SetFileInformationByHandle(handleOf(file), FileAllocationInfo, &room, sizeof room));
}

SystemError flushData(NativeFile file) { return lastErrorUnless(FlushFileBuffers(handleOf(file))); }

SystemError truncateTo(NativeFile file, long long size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = size;
  return lastErrorUnless(SetFileInformationByHandle(handleOf(file), FileEndOfFileInfo, &end, sizeof end));
}

SystemError touchNow(NativeFile file) {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  return lastErrorUnless(SetFileTime(handleOf(file), nullptr, &now, &now));
}

// Windows keeps a file's permissions in its security descriptor, which a new
// file in the same folder inherits as the old one did: nothing to copy.
SystemError keepPermissions(NativeFile, unsigned) { return 0; }

SystemError closeFile(NativeFile file) { return lastErrorUnless(CloseHandle(handleOf(file))); }

SystemError pathInfoOf(const std::string& path, FileInfo& info) {
  // Only the attributes are asked for, so that no sharing stands in the way;
  // the backup flag lets a folder be opened too.
  const HANDLE handle = CreateFileW(systemPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return static_cast<SystemError>(GetLastError());
  const SystemError error = infoOf(fileOf(handle), info);
  CloseHandle(handle);
  return error;
}

// Written through: once it returns, the new name lasts.
SystemError renameOver(const std::string& from, const std::string& to) {
  return lastErrorUnless(MoveFileExW(systemPath(from).c_str(), systemPath(to).c_str(),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

SystemError removeFile(const std::string& path) { return lastErrorUnless(DeleteFileW(systemPath(path).c_str())); }

// A folder cannot be flushed on Windows; a rename is written through instead.
SystemError flushFolderEntries(const std::string&) { return 0; }

constexpr FileCalls kSystemCalls{openFile,    infoOf,     readSome,   readSomeAt, writeSomeAt,
                                 reserveRoom, flushData,  truncateTo, touchNow,   keepPermissions,
                                 closeFile,   pathInfoOf, renameOver, removeFile, flushFolderEntries};

}  // namespace

const FileCalls& systemFileCalls() { return kSystemCalls; }

bool isMissingError(SystemError error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// Each of the answers file systems (and Wine) give for "cannot reserve".
bool isUnsupportedError(SystemError error) {
  return error == ERROR_CALL_NOT_IMPLEMENTED || error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION ||
         error == ERROR_INVALID_PARAMETER;
}

bool isExistsError(SystemError error) { return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS; }

SystemError outOfRoomError() { return ERROR_DISK_FULL; }

SystemError unsupportedError() { return ERROR_NOT_SUPPORTED; }

std::string linkTarget(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(systemPath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return path;
  return finalPath(path).value_or(std::string());
}

std::string processTag() { return std::to_string(GetCurrentProcessId()); }

}  // namespace platform
