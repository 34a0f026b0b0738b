// The test support's hex, which shows bytes in the failure messages of the
// text tests: nothing else would notice if it showed them wrong.

#include "tests/support/Hex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::hex;

TEST(Hex, ShowsEveryByteAsTwoCapitalDigitsAndASpace) {
  EXPECT_EQ(hex(std::string("A\xFF\x00\x0F", 4)), "41 FF 00 0F ");
  EXPECT_EQ(hex(std::string()), "");
}

TEST(Hex, ShowsOneByteValue) {
  EXPECT_EQ(hex(0x41), "byte 0x41");
  EXPECT_EQ(hex(0xff), "byte 0xff");
}

}  // namespace
