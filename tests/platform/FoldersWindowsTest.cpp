// The program's own folders, what only Windows has of them: the writable
// probe, folders past the old path length limit, the executable's path as
// Windows loaded it, and the application-data folder.

#include "platform/Folders.h"

#include "platform/NormalPath.h"
#include "platform/WideText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

// The "\\?\" form the test itself uses to reach paths past 260 characters.
std::wstring longForm(const std::string& path) { return L"\\\\?\\" + toWide(tidyPath(path, PathStyle::Windows)); }

DWORD attributesOf(const std::string& path) { return ::GetFileAttributesW(longForm(path).c_str()); }

// Whether a folder holds nothing, at any length of its path.
bool isEmptyFolder(const std::string& path) {
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileW((longForm(path) + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool empty = true;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") empty = false;
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return empty;
}

bool underWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// A folder below temp whose full path runs past the old 260-character limit.
std::string deepFolder(const TempFolder& temp) {
  std::string path = temp.path();
  for (int i = 0; path.size() < 300; ++i) path += "\\folder-with-a-long-name-" + std::to_string(i);
  return path;
}

// Removes the empty folders of a deep path from the bottom up to temp, which
// the temporary folder's own clean-up may not reach.
void removeDeepFolder(const TempFolder& temp, std::string deep) {
  const std::string top = tidyPath(temp.path(), PathStyle::Windows);
  for (deep = tidyPath(deep, PathStyle::Windows); deep.size() > top.size(); deep.resize(deep.rfind('\\')))
    ::RemoveDirectoryW(longForm(deep).c_str());
}

TEST(FoldersWindows, TheProbeFindsWhatCanBeWrittenAndLeavesNothing) {
  TempFolder temp;
  const std::string folder = temp.createFolder("program");
  EXPECT_TRUE(folderWritable(folder));
  EXPECT_TRUE(folderWritable(folder + "\\"));
  EXPECT_TRUE(isEmptyFolder(folder));

  EXPECT_FALSE(folderWritable(temp.at("missing")));
  EXPECT_FALSE(folderWritable(temp.createFile("file.txt")));
}

TEST(FoldersWindows, TheReadOnlyAttributeDoesNotMakeAFolderReadOnly) {
  // Windows keeps the attribute on a folder (Explorer marks customised
  // folders so) but lets files be made in it all the same.
  TempFolder temp;
  const std::string folder = temp.createFolder("program");
  ASSERT_TRUE(::SetFileAttributesW(toWide(folder).c_str(), FILE_ATTRIBUTE_READONLY));
  if ((attributesOf(folder) & FILE_ATTRIBUTE_READONLY) == 0)
    GTEST_SKIP() << "this system does not keep the read-only attribute on a folder (Wine 8 drops it)";
  EXPECT_TRUE(folderWritable(folder));
  EXPECT_TRUE(isEmptyFolder(folder));
  ::SetFileAttributesW(toWide(folder).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FoldersWindows, AFolderTheSystemRefusesIsNotWritable) {
  // Wine's drive Z: is the host's root; the host's /sys refuses new files
  // even to root, so Windows calls made here fail as on a folder we have no
  // rights to.
  if (!underWine()) GTEST_SKIP() << "needs a folder this account cannot write; Wine's Z:\\sys is one";
  const std::string refusing = "Z:\\sys";
  ASSERT_NE(attributesOf(refusing) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_FALSE(folderWritable(refusing));
}

TEST(FoldersWindows, FoldersPastTheOldLengthLimit) {
  TempFolder temp;
  const std::string deep = deepFolder(temp);
  ASSERT_GT(deep.size(), 260u);
  EXPECT_TRUE(makeFolders(deep));
  ASSERT_NE(attributesOf(deep), INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(attributesOf(deep) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_TRUE(makeFolders(deep));  // already there
  EXPECT_TRUE(folderWritable(deep));
  EXPECT_TRUE(isEmptyFolder(deep));
  removeDeepFolder(temp, deep);
}

TEST(FoldersWindows, RealPathPastTheOldLengthLimit) {
  if (underWine())
    GTEST_SKIP() << "Wine 8's GetFinalPathNameByHandleW fails past 260 characters (ERROR_MORE_DATA)";
  TempFolder temp;
  const std::string deep = deepFolder(temp);
  ASSERT_TRUE(makeFolders(deep));
  const std::optional<std::string> real = realPath(deep + "\\.");
  ASSERT_TRUE(real.has_value());
  EXPECT_EQ(real->rfind("\\\\?\\", 0), std::string::npos) << *real;  // no prefix
  EXPECT_EQ(lexicallyNormalPath(*real),
            lexicallyNormalPath(realPath(temp.path()).value() + deep.substr(temp.path().size())));
  removeDeepFolder(temp, deep);
}

TEST(FoldersWindows, MakeFoldersWorksFromADriveRootDown) {
  TempFolder temp;
  // The temporary folder's drive root and its path from there, in every
  // spelling the program may be given.
  const std::string folder = temp.at("x/y");
  EXPECT_TRUE(makeFolders(folder + "//./"));
  EXPECT_NE(attributesOf(folder) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  const std::string root = tidyPath(temp.path(), PathStyle::Windows).substr(0, 3);
  ASSERT_EQ(root.substr(1), ":\\");
  EXPECT_TRUE(makeFolders(root));
}

TEST(FoldersWindows, NamesOutsideTheCodePageGoToWindowsAndComeBackWhole) {
  // UTF-8 inside the program, UTF-16 at the Windows call: Greek and Chinese
  // letters, and a letter outside the Basic Multilingual Plane.
  TempFolder temp;
  const std::string name =
      "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1-\xE4\xB8\xAD\xE6\x96\x87-\xF0\x9D\x84\x9E";
  const std::wstring wideName = L"\x0395\x03BB\x03BB\x03AC\x03B4\x03B1-\x4E2D\x6587-\xD834\xDD1E";
  const std::string folder = temp.at(name + "\\inner");
  EXPECT_TRUE(makeFolders(folder));
  const DWORD attributes = ::GetFileAttributesW((toWide(temp.path()) + L"\\" + wideName + L"\\inner").c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_TRUE(folderWritable(folder));
  const std::optional<std::string> real = realPath(folder);
  ASSERT_TRUE(real.has_value());
  EXPECT_EQ(real->substr(real->size() - name.size() - 6), name + "\\inner");
}

TEST(FoldersWindows, RealPathGivesTheNamesAsStored) {
  TempFolder temp;
  temp.createFolder("MixedCase/Inner");
  const std::optional<std::string> real = realPath(temp.at("mixedcase/INNER/.."));
  ASSERT_TRUE(real.has_value());
  EXPECT_EQ(fs::path(*real).filename().string(), "MixedCase");
  EXPECT_EQ(realPath(temp.at("missing")), std::nullopt);
}

TEST(FoldersWindows, TheApplicationDataFolderIsTheRoamingOne) {
  // XDG_CONFIG_HOME and HOME mean nothing to Windows, even when set.
  ::SetEnvironmentVariableW(L"XDG_CONFIG_HOME", L"C:\\xdg");
  ::SetEnvironmentVariableW(L"HOME", L"C:\\home");
  const UserFolders folders = userFolders();
  ::SetEnvironmentVariableW(L"XDG_CONFIG_HOME", nullptr);
  ::SetEnvironmentVariableW(L"HOME", nullptr);
  EXPECT_EQ(folders.xdgConfigHome, std::nullopt);
  EXPECT_EQ(folders.home, std::nullopt);

  ASSERT_TRUE(folders.roamingAppData.has_value());
  EXPECT_TRUE(isAbsolutePath(*folders.roamingAppData)) << *folders.roamingAppData;
  wchar_t variable[32768];
  const DWORD size = ::GetEnvironmentVariableW(L"APPDATA", variable, 32768);
  ASSERT_GT(size, 0u);
  EXPECT_EQ(*folders.roamingAppData, fromWide(std::wstring_view(variable, size)));
}

// The executable's path, as this test program reports it when a copy of it
// is started by the test below. Only that copy runs it: it reports into the
// file PARLOVEN_REPORT_EXECUTABLE_TO names.
TEST(FoldersWindows, ReportTheExecutablePath) {
  const char* report = std::getenv("PARLOVEN_REPORT_EXECUTABLE_TO");
  if (report == nullptr) GTEST_SKIP() << "run by TheExecutablePathIsWhereTheProgramWasLoadedFrom";
  std::ofstream(report, std::ios::binary) << executablePath();
}

// Started by its bare name from elsewhere, with another current folder: the
// path is still the file the program was loaded from. (A copy in a folder
// past the old length limit cannot be started under Wine 8.)
TEST(FoldersWindows, TheExecutablePathIsWhereTheProgramWasLoadedFrom) {
  const std::string self = executablePath();
  ASSERT_TRUE(isAbsolutePath(self)) << self;
  wchar_t loaded[MAX_PATH];
  ASSERT_LT(::GetModuleFileNameW(nullptr, loaded, MAX_PATH), static_cast<DWORD>(MAX_PATH));
  EXPECT_EQ(self, fromWide(loaded));

  TempFolder temp;
  const std::string deep = temp.createFolder("copy\\of\\the\\tests");
  const std::string copy = deep + "\\copy-of-the-tests.exe";
  ASSERT_TRUE(::CopyFileW(longForm(self).c_str(), longForm(copy).c_str(), FALSE));
  const std::string report = temp.at("report.txt");

  std::wstring commandLine = L"copy-of-the-tests.exe --gtest_filter=FoldersWindows.ReportTheExecutablePath";
  ::SetEnvironmentVariableW(L"PARLOVEN_REPORT_EXECUTABLE_TO", toWide(report).c_str());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  const bool started = ::CreateProcessW(toWide(copy).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                        nullptr, toWide(temp.path()).c_str(), &startup, &child);
  ::SetEnvironmentVariableW(L"PARLOVEN_REPORT_EXECUTABLE_TO", nullptr);
  ASSERT_TRUE(started) << "error " << ::GetLastError();
  ::WaitForSingleObject(child.hProcess, INFINITE);
  DWORD exitCode = 1;
  ::GetExitCodeProcess(child.hProcess, &exitCode);
  ::CloseHandle(child.hThread);
  ::CloseHandle(child.hProcess);
  EXPECT_EQ(exitCode, 0u);

  std::ifstream in(report, std::ios::binary);
  const std::string reported((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(lexicallyNormalPath(reported), lexicallyNormalPath(copy));
}

}  // namespace
}  // namespace platform
