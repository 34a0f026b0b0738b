#pragma once
// Whole files read and written by exactly the path bytes given (on Windows
// UTF-8, turned into the system's form at the call), and the permission and
// time stamp changes tests make to them. Every helper throws
// std::runtime_error when the file system refuses.

#include <string>
#include <string_view>
#include <sys/stat.h>

namespace testsupport {

std::string readFile(const std::string& path);

// Creates or truncates the file, mode 0644 when it is new (on Windows its
// attributes kept when it is there).
void writeFile(const std::string& path, std::string_view bytes);

// On Windows only what the system keeps: the kind, the write bits (from the
// read-only attribute), the size as far as the field holds it, and the times.
struct stat statOf(const std::string& path);

// Clears the write bits (on Windows sets the read-only attribute): read-only
// to the program, whoever runs it.
void makeReadOnly(const std::string& path);

// Puts the file's modification time far into the past (2001-01-01), so that
// a rewrite shows however fast it happens.
void ageFile(const std::string& path);

// Whether the file still has the time ageFile gave it.
bool keepsAgedTime(const std::string& path);

}  // namespace testsupport
