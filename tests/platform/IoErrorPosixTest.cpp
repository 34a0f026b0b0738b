/*
 * Checks that ioErrorText gives fixed texts for chosen POSIX errno values, several values sharing
 * one text, such as EMFILE and ENFILE.
 */
#include "platform/IoError.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace platform {
namespace {

TEST(IoErrorText, SystemErrorNumbersMapToTheirTexts) {
  EXPECT_EQ(ioErrorText(ENOENT), "File not found");
  EXPECT_EQ(ioErrorText(ENOTDIR), "Invalid filename");
  EXPECT_EQ(ioErrorText(EMFILE), "Too many open files");
  EXPECT_EQ(ioErrorText(ENFILE), "Too many open files");
  EXPECT_EQ(ioErrorText(EACCES), "File access denied");
  EXPECT_EQ(ioErrorText(EPERM), "File access denied");
  // Numbers without a text of their own, zero included, fall back to "I/O error " and the decimal
  // number.
  EXPECT_EQ(ioErrorText(EIO), "I/O error " + std::to_string(EIO));
  EXPECT_EQ(ioErrorText(ELOOP), "I/O error " + std::to_string(ELOOP));
  EXPECT_EQ(ioErrorText(0), "I/O error 0");
}

}  // namespace
}  // namespace platform
