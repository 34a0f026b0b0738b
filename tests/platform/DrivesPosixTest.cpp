/*
 * Tests the POSIX drive listing and the lookup of a path's drive. Each listing test writes a mount
 * table into a temporary file through MountTable, passes its path to listDrives and compares the
 * mount paths, reduced by mountPaths, and sometimes the labels. The driveOfPath tests need no
 * file: they build a drive list by hand and check the index it returns for each path, where -1
 * means no drive.
 */
#include "platform/Drives.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace platform {
namespace {

// A mount table in a temporary file, removed at the end of the test.
class MountTable {
public:
  // folder_ is declared before path_, so it is constructed first; createFile needs the folder to
  // exist before the table file can be written.
  explicit MountTable(const std::string& text) : path_(folder_.createFile("mounts", text)) {}
  const std::string& path() const { return path_; }

private:
  testsupport::TempFolder folder_;
  std::string path_;
};

// Keeps only each drive's mount path, so that ElementsAre can compare one field in order.
std::vector<std::string> mountPaths(const std::vector<Drive>& drives) {
  std::vector<std::string> paths;
  for (const Drive& d : drives) paths.push_back(d.mountPath);
  return paths;
}

// A desktop's table: the root, a home partition, two sticks (one label with a
// space), a network share, and the kernel's and services' pseudo file systems.
const char* const kDesktopTable =
    "/dev/nvme0n1p2 / ext4 rw,relatime 0 0\n"
    "proc /proc proc rw,nosuid,nodev,noexec,relatime 0 0\n"
    "sysfs /sys sysfs rw,nosuid,nodev,noexec,relatime 0 0\n"
    "udev /dev devtmpfs rw,nosuid,relatime,size=8000000k 0 0\n"
    "devpts /dev/pts devpts rw,nosuid,noexec,relatime 0 0\n"
    "tmpfs /run tmpfs rw,nosuid,nodev,noexec,relatime 0 0\n"
    "tmpfs /dev/shm tmpfs rw,nosuid,nodev 0 0\n"
    "cgroup2 /sys/fs/cgroup cgroup2 rw,nosuid,nodev,noexec,relatime 0 0\n"
    "securityfs /sys/kernel/security securityfs rw 0 0\n"
    "debugfs /sys/kernel/debug debugfs rw 0 0\n"
    "/dev/nvme0n1p1 /boot/efi vfat rw,relatime 0 0\n"
    "/dev/nvme0n1p3 /home ext4 rw,relatime 0 0\n"
    "tmpfs /run/user/1000 tmpfs rw,nosuid,nodev,relatime 0 0\n"
    "gvfsd-fuse /run/user/1000/gvfs fuse.gvfsd-fuse rw,nosuid,nodev 0 0\n"
    "/dev/sdb1 /media/user/USB\\040STICK vfat rw,nosuid,nodev 0 0\n"
    "/dev/sdc1 /run/media/anna/DATA ntfs3 rw 0 0\n"
    "//server/share /mnt/share cifs rw 0 0\n"
    "/dev/loop3 /snap/core/123 squashfs ro 0 0\n"
    "overlay /var/lib/docker/overlay2/abc/merged overlay rw 0 0\n"
    "tmpfs /mnt/ram tmpfs rw 0 0\n";

TEST(ListDrives, KeepsRootAndBrowsableMountsOnly) {
  MountTable table(kDesktopTable);
  const std::vector<Drive> drives = listDrives(table.path());
  // Expected in path order, not table order: /mnt/ram comes before /mnt/share although the table
  // lists them the other way round. The \040 escape becomes a space. The tmpfs at /mnt/ram is kept
  // while /run, /boot/efi, /snap and the docker overlay are dropped, so the file system's type
  // alone does not decide.
  EXPECT_THAT(mountPaths(drives), ::testing::ElementsAre("/", "/home", "/media/user/USB STICK", "/mnt/ram",
                                                         "/mnt/share", "/run/media/anna/DATA"));
  ASSERT_EQ(drives.size(), 6u);
  // The root's label is "/"; every other label is the mount path's last part, with escapes already
  // decoded.
  EXPECT_EQ(drives[0].label, "/");
  EXPECT_EQ(drives[1].label, "home");
  EXPECT_EQ(drives[2].label, "USB STICK");
  EXPECT_EQ(drives[5].label, "DATA");
}

TEST(ListDrives, RootIsKeptWhateverItsTypeOrWhenTheTableIsMissing) {
  MountTable container(
      "overlay / overlay rw,relatime,lowerdir=/a:/b 0 0\n"
      "proc /proc proc rw 0 0\n"
      "/dev/sda1 /mnt/data ext4 rw 0 0\n");
  EXPECT_THAT(mountPaths(listDrives(container.path())), ::testing::ElementsAre("/", "/mnt/data"));
  // A table path that cannot be read still gives the root alone, never an empty list.
  EXPECT_THAT(mountPaths(listDrives("/nonexistent/mounts")), ::testing::ElementsAre("/"));
}

TEST(ListDrives, DecodesEscapesAndSkipsDamagedLines) {
  MountTable table(
      "/dev/sdb1 /media/u/A\\040B\\011C\\134D ext4 rw 0 0\n"
      "garbage\n"
      "\n"
      "/dev/sdc1 relative/path ext4 rw 0 0\n"
      "/dev/sdd1 /media/u/twice ext4 rw 0 0\n"
      "/dev/sde1 /media/u/twice ext4 rw 0 0\n"
      "/dev/sdf1 /media/u/not\\9escape ext4 rw 0 0\n");
  const std::vector<Drive> drives = listDrives(table.path());
  // \040, \011 and \134 decode to space, tab and backslash, while \9 is not a three-digit octal
  // escape and stays as written. The relative path, the word-only line and the empty line are
  // dropped, and the doubled mount appears once.
  EXPECT_THAT(mountPaths(drives),
              ::testing::ElementsAre("/", "/media/u/A B\tC\\D", "/media/u/not\\9escape", "/media/u/twice"));
}

// Overlay mounts of container tools list hundreds of layers in their options,
// so a line can run far past any fixed buffer; the entries after it, and the
// mount path before its options, must survive.
TEST(ListDrives, ReadsPastVeryLongLinesAndDecodesLineBreaks) {
  // 200 KiB of options in one line, written both first and last, so that neither the entries after
  // it nor the one ending the file is lost.
  const std::string layers(200 * 1024, 'x');
  const std::string longFirst = "overlay /mnt/container overlay rw,lowerdir=" + layers + " 0 0\n";
  const std::string longLast = "/dev/sdd1 /mnt/big ext4 rw," + layers + " 0 0\n";
  MountTable table(longFirst +
                   "/dev/sdb1 /media/u/two\\012lines ext4 rw 0 0\n"
                   "/dev/sdc1 /mnt/after ext4 rw 0 0\n" +
                   longLast);
  EXPECT_THAT(mountPaths(listDrives(table.path())),
              ::testing::ElementsAre("/", "/media/u/two\nlines", "/mnt/after", "/mnt/big"));
}

// A drive holds a path only up to a whole part: "/media/ab" is not under "/media/a", and
// "/homework" is not under "/home". The longest holding mount wins, so "/media/a/b/c" gives 2, not
// 1.
TEST(DriveOfPath, LongestMountHoldingThePathByWholeParts) {
  const std::vector<Drive> drives = {{"/", "/"}, {"/media/a", "a"}, {"/media/a/b", "b"}, {"/home", "home"}};
  const struct {
    const char* path;
    int drive;
  } cases[] = {
      {"/", 0},         {"/etc", 0},       {"/media/a", 1},    {"/media/a/", 1},    {"/media/a/x/y", 1},
      {"/media/ab", 0}, {"/media/a/b", 2}, {"/media/a/bc", 1}, {"/media/a/b/c", 2}, {"/home/u", 3},
      {"/homework", 0}, {"relative", -1},  {"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(driveOfPath(drives, c.path), c.drive) << c.path;
  // With no root listed, a path outside every mount gives -1.
  EXPECT_EQ(driveOfPath({{"/media/a", "a"}}, "/etc"), -1);
}

}  // namespace
}  // namespace platform
