// Folder paths written one way, in the POSIX and the Windows form: both forms
// are tested on every system, since neither asks the disk.

#include "platform/NormalPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace platform {
namespace {

constexpr PathStyle kPosix = PathStyle::Posix;
constexpr PathStyle kWindows = PathStyle::Windows;

struct FormCase {
  PathStyle style;
  std::string path;
  std::string tidy;     // tidyPath
  std::string lexical;  // lexicallyNormalPath
  bool absolute;        // isAbsolutePath
};

const FormCase kFormCases[] = {
    // POSIX: ".." stays where the disk decides what it means, the text alone
    // climbs in the lexical form.
    {kPosix, "", ".", ".", false},
    {kPosix, ".", ".", ".", false},
    {kPosix, "./", ".", ".", false},
    {kPosix, "/", "/", "/", true},
    {kPosix, "//", "/", "/", true},
    {kPosix, "/a/./b//c/", "/a/b/c", "/a/b/c", true},
    {kPosix, "//a", "/a", "/a", true},
    {kPosix, "a/", "a", "a", false},
    {kPosix, "./a", "a", "a", false},
    {kPosix, "/a/b/../c", "/a/b/../c", "/a/c", true},
    {kPosix, "/a/b/..", "/a/b/..", "/a", true},
    {kPosix, "/..", "/..", "/", true},
    {kPosix, "/../a/..", "/../a/..", "/", true},
    {kPosix, "../a", "../a", "../a", false},
    {kPosix, "a/../../b", "a/../../b", "../b", false},
    {kPosix, "a/..", "a/..", ".", false},
    {kPosix, "a\\..\\b", "a\\..\\b", "a\\..\\b", false},  // a backslash is part of a name
    {kPosix, "C:/x", "C:/x", "C:/x", false},
    {kPosix, "/media/\xD0\x94\xD0\xB8\xD1\x81\xD0\xBA/", "/media/\xD0\x94\xD0\xB8\xD1\x81\xD0\xBA",
     "/media/\xD0\x94\xD0\xB8\xD1\x81\xD0\xBA", true},
    // Windows: either separator, '\' written, the drive letter in upper
    // case, ".." climbing by the text as Windows does.
    {kWindows, "C:\\a\\..\\b", "C:\\b", "C:\\b", true},
    {kWindows, "c:/x/", "C:\\x", "C:\\x", true},
    {kWindows, "C:\\", "C:\\", "C:\\", true},
    {kWindows, "c:/", "C:\\", "C:\\", true},
    {kWindows, "C:\\\\", "C:\\", "C:\\", true},
    {kWindows, "C:\\..", "C:\\", "C:\\", true},
    {kWindows, "C:\\a\\.\\b\\\\c\\", "C:\\a\\b\\c", "C:\\a\\b\\c", true},
    {kWindows, "C:\\Texts\\\xD0\x94\\..", "C:\\Texts", "C:\\Texts", true},
    {kWindows, "c:", "C:", "C:", false},
    {kWindows, "C:a\\..\\..\\b", "C:..\\b", "C:..\\b", false},
    {kWindows, "C:.\\a\\", "C:a", "C:a", false},
    {kWindows, "\\\\srv\\docs\\a\\..\\b\\", "\\\\srv\\docs\\b", "\\\\srv\\docs\\b", true},
    {kWindows, "//srv/docs/", "\\\\srv\\docs", "\\\\srv\\docs", true},
    {kWindows, "\\\\srv\\docs\\..\\..", "\\\\srv\\docs", "\\\\srv\\docs", true},
    {kWindows, "\\/srv\\\\docs", "\\\\srv\\docs", "\\\\srv\\docs", true},
    {kWindows, "\\a\\.\\b", "\\a\\b", "\\a\\b", false},
    {kWindows, "\\..\\a", "\\a", "\\a", false},
    {kWindows, "/", "\\", "\\", false},
    {kWindows, "a\\\\b/", "a\\b", "a\\b", false},
    {kWindows, "..\\a", "..\\a", "..\\a", false},
    {kWindows, "", ".", ".", false},
    {kWindows, "1:\\a", "1:\\a", "1:\\a", false},  // no drive letter
    // Passed to Windows as written: left so.
    {kWindows, "\\\\?\\C:\\a\\..\\b\\", "\\\\?\\C:\\a\\..\\b\\", "\\\\?\\C:\\a\\..\\b\\", true},
    {kWindows, "\\\\.\\pipe\\x\\..", "\\\\.\\pipe\\x\\..", "\\\\.\\pipe\\x\\..", true},
};

TEST(NormalPath, WrittenOneWayInEachForm) {
  for (const FormCase& c : kFormCases) {
    SCOPED_TRACE(std::string(c.style == kPosix ? "POSIX" : "Windows") + " path \"" + c.path + "\"");
    EXPECT_EQ(tidyPath(c.path, c.style), c.tidy);
    EXPECT_EQ(lexicallyNormalPath(c.path, c.style), c.lexical);
    EXPECT_EQ(isAbsolutePath(c.path, c.style), c.absolute);
    // Written one way, it stays so.
    EXPECT_EQ(tidyPath(c.tidy, c.style), c.tidy);
    EXPECT_EQ(lexicallyNormalPath(c.lexical, c.style), c.lexical);
  }
}

TEST(NormalPath, RelativePathsGoUnderTheCurrentFolder) {
  const struct {
    PathStyle style;
    std::string path, current, absolute;
  } cases[] = {
      {kPosix, "a/../b/", "/x/y", "/x/y/b"},
      {kPosix, "../../..", "/x/y", "/"},
      {kPosix, "", "/x/y", "/x/y"},
      {kPosix, "/q/./r", "/x/y", "/q/r"},
      {kPosix, "a", "/", "/a"},
      {kWindows, "a", "C:\\Work", "C:\\Work\\a"},
      {kWindows, "..\\..\\..", "C:\\Work\\x", "C:\\"},
      {kWindows, "\\a", "C:\\Work", "C:\\a"},
      {kWindows, "\\a\\..", "\\\\srv\\docs\\w", "\\\\srv\\docs"},
      {kWindows, "b", "\\\\srv\\docs", "\\\\srv\\docs\\b"},
      {kWindows, "c:a", "C:\\Work", "C:\\Work\\a"},
      {kWindows, "D:a\\.", "C:\\Work", "D:\\a"},
      {kWindows, "D:", "C:\\Work", "D:\\"},
      {kWindows, "d:/x/../", "C:\\Work", "D:\\"},
      {kWindows, "\\\\srv\\docs\\a\\..\\b", "C:\\Work", "\\\\srv\\docs\\b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("path \"" + c.path + "\" in \"" + c.current + "\"");
    EXPECT_EQ(absoluteNormalPath(c.path, c.current, c.style), c.absolute);
  }
}

// The folder list's rule for a POSIX path has always been std::filesystem's
// lexically_normal without a separator at the end: the text form must give
// the same for any path.
TEST(NormalPath, PosixLexicalFormIsThatOfTheStandardLibrary) {
  if (kNativePathStyle != kPosix) GTEST_SKIP() << "std::filesystem takes paths apart the Windows way here";
  const char* const parts[] = {"a", "b", "..", ".", "", "c.d", "..."};
  std::mt19937 random(2024);
  for (int round = 0; round < 5000; ++round) {
    std::string path = random() % 2 ? "/" : "";
    const int count = static_cast<int>(random() % 7);
    for (int i = 0; i < count; ++i) {
      if (i > 0) path += '/';
      path += parts[random() % std::size(parts)];
    }
    if (random() % 4 == 0) path += '/';
    std::string expected = std::filesystem::path(path).lexically_normal().string();
    while (expected.size() > 1 && expected.back() == '/') expected.pop_back();
    if (expected.empty()) expected = ".";
    EXPECT_EQ(lexicallyNormalPath(path, kPosix), expected) << '"' << path << '"';
  }
}

}  // namespace
}  // namespace platform
