// Looks at a Windows program from outside, for the package check and the
// start-up benchmark:
//   WindowsProbe version FILE
//     prints the file's version resource: FileVersion, ProductVersion and
//     InternalName, one "Name=value" line each;
//   WindowsProbe start TIMEOUT_MS PROGRAM [ARGUMENT...]
//     starts PROGRAM, waits until a window of it is visible and painted,
//     prints "painted after N ms" and the window's title, then closes it
//     (WM_CLOSE, as its close box does) and waits for it to end. Exit code 0
//     when it showed a window and ended by itself, 1 otherwise.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

struct Search {
  DWORD process = 0;
  HWND found = nullptr;
};

BOOL CALLBACK visibleWindowOf(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->process && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

std::wstring quoted(const wchar_t* argument) {
  std::wstring out = L"\"";
  for (const wchar_t* c = argument; *c != 0; ++c) {
    if (*c == L'"') out += L'\\';
    out += *c;
  }
  return out + L"\"";
}

int version(const wchar_t* file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
  if (size == 0) {
    std::fwprintf(stderr, L"no version resource in %ls\n", file);
    return 1;
  }
  std::string data(size, '\0');
  if (!GetFileVersionInfoW(file, 0, size, data.data())) return 1;
  struct Translation {
    WORD language, codePage;
  }* translation = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                      &length) ||
      length < sizeof(Translation))
    return 1;
  for (const wchar_t* name : {L"FileVersion", L"ProductVersion", L"InternalName"}) {
    wchar_t key[128];
    std::swprintf(key, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language, translation->codePage,
                  name);
    wchar_t* value = nullptr;
    UINT chars = 0;
    if (VerQueryValueW(data.data(), key, reinterpret_cast<void**>(&value), &chars) && value != nullptr)
      std::wprintf(L"%ls=%ls\n", name, value);
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr)
    std::wprintf(L"FixedFileVersion=%u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS),
                 LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
  return 0;
}

int start(int timeoutMs, int count, wchar_t** arguments) {
  std::wstring command;
  for (int i = 0; i < count; ++i) command += (i ? L" " : L"") + quoted(arguments[i]);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER frequency{}, begin{}, now{};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&begin);
  if (!CreateProcessW(arguments[0], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", arguments[0], GetLastError());
    return 1;
  }
  Search search{process.dwProcessId, nullptr};
  const auto elapsedMs = [&] {
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart - begin.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
  };
  while (search.found == nullptr && elapsedMs() < timeoutMs) {
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) break;
    EnumWindows(visibleWindowOf, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) Sleep(1);
  }
  int result = 1;
  if (search.found != nullptr) {
    // What the window still has to paint is painted now, by its own thread.
    // A window can be visible before the program has marked what it must
    // paint (while it is still being shown): a message answered by its
    // thread first waits for the program to come back to its message loop,
    // and what it has to paint by then is painted too.
    RedrawWindow(search.found, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(search.found, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(timeoutMs), &ignored);
    RedrawWindow(search.found, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const double painted = elapsedMs();
    wchar_t title[256] = L"";
    GetWindowTextW(search.found, title, 256);
    std::wprintf(L"painted after %.1f ms\ntitle=%ls\n", painted, title);
    PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0) result = 0;
  } else {
    std::fwprintf(stderr, L"no window within %d ms\n", timeoutMs);
  }
  if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wcscmp(argv[1], L"version") == 0) return version(argv[2]);
  if (argc >= 4 && std::wcscmp(argv[1], L"start") == 0) return start(_wtoi(argv[2]), argc - 3, argv + 3);
  std::fwprintf(stderr, L"usage: WindowsProbe version FILE | start TIMEOUT_MS PROGRAM [ARGUMENT...]\n");
  return 2;
}
