#include "platform/Drives.h"

#include "platform/NormalPath.h"
#include "platform/Paths.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string_view>

#include <mntent.h>

namespace platform {
namespace {

// Places where file systems a person browses are mounted.
constexpr std::array<std::string_view, 5> kBrowseRoots = {"/media", "/mnt", "/run/media", "/home", "/srv"};

// Kernel and service file systems that hold no user files.
// (tmpfs is not among them: one mounted under /mnt is browsed like a disk,
// while the ones under /run and /dev lie outside the browse roots.)
constexpr std::array<std::string_view, 25> kPseudoTypes = {
    "proc",           "sysfs",    "cgroup",     "cgroup2", "devtmpfs",  "devpts",   "debugfs", "securityfs",
    "tracefs",        "pstore",   "bpf",        "mqueue",  "hugetlbfs", "configfs", "fusectl", "autofs",
    "binfmt_misc",    "efivarfs", "rpc_pipefs", "nsfs",    "selinuxfs", "overlay",  "aufs",    "nfsd",
    "fuse.gvfsd-fuse"};

// Room for one line of the mount table: device, path and type, each of which
// may be a full path with every byte escaped, come first on the line.
constexpr std::size_t kLineBuffer = 64 * 1024;

bool isPseudoType(std::string_view type) {
  return std::find(kPseudoTypes.begin(), kPseudoTypes.end(), type) != kPseudoTypes.end();
}

// True when path is base or lies inside it (whole path parts only).
bool pathHolds(std::string_view base, std::string_view path) {
  if (base == "/") return !path.empty() && path.front() == '/';
  if (path.size() < base.size() || path.compare(0, base.size(), base) != 0) return false;
  return path.size() == base.size() || path[base.size()] == '/';
}

bool underBrowseRoot(std::string_view mountPath) {
  return std::any_of(kBrowseRoots.begin(), kBrowseRoots.end(),
                     [&](std::string_view root) { return pathHolds(root, mountPath); });
}

std::string labelOf(const std::string& mountPath) { return mountPath == "/" ? "/" : nameOf(mountPath); }

}  // namespace

std::vector<Drive> listDrives(const std::string& mountTable) {
  // Keyed by mount path: a path mounted twice is one drive.
  std::map<std::string, Drive> drives;
  drives["/"] = Drive{"/", "/"};  // the root is always there, even without a readable table

  // getmntent_r decodes the escapes the kernel writes in paths ("\040" a
  // space, "\011" a tab, "\012" a line break, "\134" a backslash) and skips
  // blank and comment lines. A line longer than the buffer is cut and the rest
  // of it dropped; the buffer holds any path, so only the tail of a very long
  // option list is lost, which is never read.
  const std::unique_ptr<FILE, int (*)(FILE*)> table(setmntent(mountTable.c_str(), "r"), endmntent);
  if (table) {
    std::vector<char> buffer(kLineBuffer);
    mntent entry{};
    while (getmntent_r(table.get(), &entry, buffer.data(), static_cast<int>(buffer.size())) != nullptr) {
      // Written one way, like every folder path compared with it; the kernel
      // writes them so already, a hand-made table perhaps not.
      const std::string mountPath = tidyPath(entry.mnt_dir, PathStyle::Posix);
      if (mountPath.front() != '/') continue;
      if (mountPath == "/") continue;
      if (isPseudoType(entry.mnt_type) || !underBrowseRoot(mountPath)) continue;
      drives[mountPath] = Drive{mountPath, labelOf(mountPath)};
    }
  }

  std::vector<Drive> result;
  result.reserve(drives.size());
  for (auto& [path, drive] : drives) result.push_back(std::move(drive));
  return result;
}

int driveOfPath(const std::vector<Drive>& drives, const std::string& path) {
  int best = -1;
  for (std::size_t i = 0; i < drives.size(); ++i) {
    const std::string& mountPath = drives[i].mountPath;
    if (!pathHolds(mountPath, path)) continue;
    if (best < 0 || mountPath.size() > drives[static_cast<std::size_t>(best)].mountPath.size())
      best = static_cast<int>(i);
  }
  return best;
}

}  // namespace platform
