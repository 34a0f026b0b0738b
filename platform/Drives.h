#pragma once
// The drives to choose from. On Windows the drive letters; on Linux, where
// there are none, the root and the mounted file systems a person browses
// (under /media, /mnt, /run/media, /home and the like), pseudo file systems
// left out.

#include <string>
#include <vector>

namespace platform {

struct Drive {
  std::string mountPath;  // "/" or "/media/user/USBSTICK"; on Windows the root, "C:\"
  std::string label;      // a short name to show: the last path part ("/" for the root);
                          // on Windows a fixed drive's volume label, else empty
};

// Reads the mount table (the given file, /proc/self/mounts by default): "/"
// always (also when the table cannot be read), plus every mount at or under
// /media, /mnt, /run/media, /home or /srv whose type is not a pseudo file
// system. The escapes the kernel writes in mount paths ("\040" a space,
// "\011" a tab, "\012" a line break, "\134" a backslash) are decoded; a path
// mounted twice is one drive. Sorted by mount path, so "/" comes first.
// On Windows (the argument is not read): every drive letter in use
// (GetLogicalDriveStringsW), "A:\" to "Z:\" in order. Only a fixed drive is
// asked for its label; the medium of a removable, CD or network drive is left
// alone: it is read only when the user chooses the drive, and a drive
// without its medium then gives the system's error (IoError).
std::vector<Drive> listDrives(const std::string& mountTable = "/proc/self/mounts");

// Index in drives of the mount with the longest path that holds path, or -1.
// On Windows: of the drive whose letter path starts with ("C:\...", "c:/...",
// "C:"), letter case ignored; -1 for a path without a drive letter (a UNC
// path "\\server\share\...", a relative path) and for a letter not listed.
int driveOfPath(const std::vector<Drive>& drives, const std::string& path);

}  // namespace platform
