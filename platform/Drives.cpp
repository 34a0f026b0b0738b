#include "platform/Drives.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

namespace platform {
namespace {

// Places where file systems a person browses are mounted.
constexpr std::array<std::string_view, 5> kBrowseRoots = {"/media", "/mnt", "/run/media", "/home", "/srv"};

// Kernel and service file systems that hold no user files.
// (tmpfs is not among them: one mounted under /mnt is browsed like a disk,
// while the ones under /run and /dev lie outside the browse roots.)
constexpr std::array<std::string_view, 25> kPseudoTypes = {
    "proc",       "sysfs",   "cgroup",  "cgroup2",     "devtmpfs",  "devpts",      "debugfs",
    "securityfs", "tracefs", "pstore",  "bpf",         "mqueue",    "hugetlbfs",   "configfs",
    "fusectl",    "autofs",  "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs",      "selinuxfs",
    "overlay",    "aufs",    "nfsd",    "fuse.gvfsd-fuse"};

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

// The mount table writes space, tab, line break and backslash in paths as
// three octal digits after a backslash ("\040" for a space).
std::string decodeMountField(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    const auto octal = [](char c) { return c >= '0' && c <= '7'; };
    if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2]) &&
        octal(field[i + 3])) {
      const int value = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
      if (value <= 0xFF) {
        out.push_back(static_cast<char>(value));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

std::string labelOf(const std::string& mountPath) {
  if (mountPath == "/") return "/";
  const std::size_t slash = mountPath.rfind('/');
  return slash == std::string::npos ? mountPath : mountPath.substr(slash + 1);
}

} // namespace

std::vector<Drive> listDrives(const std::string& mountTable) {
  // Keyed by mount path: a path mounted twice is one drive.
  std::map<std::string, Drive> drives;
  drives["/"] = Drive{"/", "/"};  // the root is always there, even without a readable table

  std::ifstream in(mountTable);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string device, path, type;
    if (!(fields >> device >> path >> type)) continue;
    std::string mountPath = decodeMountField(path);
    if (mountPath.empty() || mountPath.front() != '/') continue;
    while (mountPath.size() > 1 && mountPath.back() == '/') mountPath.pop_back();
    if (mountPath == "/") continue;
    if (isPseudoType(type) || !underBrowseRoot(mountPath)) continue;
    drives[mountPath] = Drive{mountPath, labelOf(mountPath)};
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

} // namespace platform
