#include "platform/IoError.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace platform {
namespace {

// Windows' own numbers, not errno's: 3 is "Invalid filename" here, and the
// numbers errno gives those texts on Linux mean nothing special.
TEST(IoErrorText, WindowsErrorNumbersMapToTheirTexts) {
  const struct {
    int number;
    const char* text;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, "File not found"},
      {ERROR_PATH_NOT_FOUND, "Invalid filename"},
      {ERROR_TOO_MANY_OPEN_FILES, "Too many open files"},
      {ERROR_ACCESS_DENIED, "File access denied"},
      {ERROR_NOT_READY, "I/O error 21"},
      {ERROR_SHARING_VIOLATION, "I/O error 32"},
      {ERROR_INVALID_NAME, "I/O error 123"},
      {ERROR_DIRECTORY, "I/O error 267"},
      {20, "I/O error 20"},  // ENOTDIR on Linux
      {24, "I/O error 24"},  // EMFILE on Linux
      {13, "I/O error 13"},  // EACCES on Linux
      {0, "I/O error 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ioErrorText(c.number), c.text) << c.number;
}

}  // namespace
}  // namespace platform
