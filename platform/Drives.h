#pragma once
// The "drives" of a Linux desktop: the root and the mounted file systems a
// person browses (under /media, /mnt, /run/media, /home and the like), pseudo
// file systems left out.

#include <string>
#include <vector>

namespace platform {

struct Drive {
  std::string mountPath;  // "/" or "/media/user/USBSTICK"
  std::string label;      // a short name to show: the volume label or the last path part
};

// Reads the mount table (the given file, /proc/self/mounts by default).
std::vector<Drive> listDrives(const std::string& mountTable = "/proc/self/mounts");

// Index in drives of the mount with the longest path that holds path, or -1.
int driveOfPath(const std::vector<Drive>& drives, const std::string& path);

} // namespace platform
