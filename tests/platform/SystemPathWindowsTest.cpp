#include "platform/SystemPath.h"
#include "platform/WideText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <windows.h>

namespace platform {
namespace {

std::string narrow(std::wstring_view w) { return fromWide(w); }

// A path of exactly units UTF-16 units: start, then 'x' up to the length.
std::string pathOfLength(const std::string& start, std::size_t units) {
  return start + std::string(units - toWide(start).size(), 'x');
}

std::wstring currentFolder() {
  std::wstring folder(MAX_PATH * 4, L'\0');
  folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
  return folder;
}

TEST(SystemPath, ShortPathsAreOnlyConverted) {
  const struct {
    const char* what;
    std::string path;
    std::wstring wide;
  } cases[] = {
      {"absolute", "C:\\Texts\\a.txt", L"C:\\Texts\\a.txt"},
      {"forward slashes and dots stay", "C:/Texts/./b/../a.txt", L"C:/Texts/./b/../a.txt"},
      {"relative", "Texts\\a.txt", L"Texts\\a.txt"},
      {"UNC", "\\\\server\\share\\a.txt", L"\\\\server\\share\\a.txt"},
      {"Cyrillic", "C:\\\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0", L"C:\\\u041F\u0430\u043F\u043A\u0430"},
      {"unpaired surrogate", "C:\\a\xED\xA0\x80.txt", std::wstring(L"C:\\a") + wchar_t(0xD800) + L".txt"},
      {"just under the limit", pathOfLength("C:\\", kLongPathFrom - 1),
       L"C:\\" + std::wstring(kLongPathFrom - 4, L'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(systemPath(c.path), c.wide) << c.what;
}

TEST(SystemPath, LongPathsAreMadeFullNormalAndPrefixed) {
  const std::wstring tail(300, L'y');
  const std::string narrowTail = narrow(tail);
  const struct {
    const char* what;
    std::string path;
    std::wstring wide;
  } cases[] = {
      {"at the limit", pathOfLength("C:\\", kLongPathFrom),
       L"\\\\?\\C:\\" + std::wstring(kLongPathFrom - 3, L'x')},
      {"slashes, dots and a trailing dot", "C:/Texts/./skip/../" + narrowTail + ".",
       L"\\\\?\\C:\\Texts\\" + tail},
      {"UNC", "\\\\server\\share\\" + narrowTail, L"\\\\?\\UNC\\server\\share\\" + tail},
      {"already prefixed", "\\\\?\\C:\\a/../" + narrowTail, L"\\\\?\\C:\\a/../" + tail},
      {"relative", "Texts\\" + narrowTail, L"\\\\?\\" + currentFolder() + L"\\Texts\\" + tail},
  };
  for (const auto& c : cases) EXPECT_EQ(systemPath(c.path), c.wide) << c.what;
}

// The limit counts UTF-16 units, not UTF-8 bytes: 200 Cyrillic letters are
// 400 bytes but 200 units.
TEST(SystemPath, TheLimitCountsUnitsNotBytes) {
  std::string cyrillic = "C:\\";
  for (int i = 0; i < 200; ++i) cyrillic += "\xD0\xAF";
  EXPECT_EQ(systemPath(cyrillic).substr(0, 4), L"C:\\\u042F");
}

TEST(SystemPathIn, JoinsTheNameAsGivenAndPrefixesByTheWholeLength) {
  const std::string longFolder = pathOfLength("C:\\Texts\\", kLongPathFrom - 4);
  const std::wstring longWide = toWide(longFolder);
  const struct {
    const char* what;
    std::string folder;
    std::string name;
    std::wstring wide;
  } cases[] = {
      {"folder", "C:\\Texts", "*.txt", L"C:\\Texts\\*.txt"},
      {"drive root", "C:\\", "*.*", L"C:\\*.*"},
      {"folder ending in a slash", "C:/Texts/", "a.txt", L"C:/Texts/a.txt"},
      {"short enough", longFolder, "*.", longWide + L"\\*."},
      {"the name makes it long; its dot stays", longFolder, "?*.", L"\\\\?\\" + longWide + L"\\?*."},
      {"long folder with dots", longFolder + "\\..\\" + std::string(kLongPathFrom, 'z'), "*",
       L"\\\\?\\C:\\Texts\\" + std::wstring(kLongPathFrom, L'z') + L"\\*"},
  };
  for (const auto& c : cases) EXPECT_EQ(systemPathIn(c.folder, c.name), c.wide) << c.what;
}

// Past the old limit the system takes the path whole: a folder path of over
// 260 units, written with '/' as programs may write it, is made, a file
// written in it and found again. (Wine takes long paths without the prefix
// too; the prefixed form must still be one the system reads.)
TEST(SystemPath, ReachesFilesPastTheOldLimit) {
  testsupport::TempFolder dir;
  std::string folder = dir.path();
  while (toWide(folder).size() <= 300) {
    folder += "/" + std::string(60, 'd');
    ASSERT_TRUE(CreateDirectoryW(systemPath(folder).c_str(), nullptr)) << GetLastError();
  }
  const std::string file = folder + "\\\xD0\x9F.txt";
  const HANDLE h = CreateFileW(systemPath(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_EQ(systemPath(file).substr(0, 4), L"\\\\?\\");
  ASSERT_NE(h, INVALID_HANDLE_VALUE) << GetLastError();
  CloseHandle(h);
  EXPECT_NE(GetFileAttributesW(systemPath(file).c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace platform
