#pragma once
// The "drives" of a Linux desktop: the root and the mounted file systems a
// person browses (under /media, /mnt, /run/media, /home and the like), pseudo
// file systems left out.

#include <string>
#include <vector>

namespace platform {

struct Drive {
  std::string mountPath;  // "/" or "/media/user/USBSTICK"
  std::string label;      // a short name to show: the last path part ("/" for the root)
};

// Reads the mount table (the given file, /proc/self/mounts by default): "/"
// always (also when the table cannot be read), plus every mount at or under
// /media, /mnt, /run/media, /home or /srv whose type is not a pseudo file
// system. The escapes the kernel writes in mount paths ("\040" a space,
// "\011" a tab, "\012" a line break, "\134" a backslash) are decoded; a path
// mounted twice is one drive. Sorted by mount path, so "/" comes first.
std::vector<Drive> listDrives(const std::string& mountTable = "/proc/self/mounts");

// Index in drives of the mount with the longest path that holds path, or -1.
int driveOfPath(const std::vector<Drive>& drives, const std::string& path);

}  // namespace platform
