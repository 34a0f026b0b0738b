/*
 * Throws IoError for a range of numbers and checks that, caught as std::runtime_error, what() is
 * ioErrorText of the number and errorNumber returns it.
 */
#include "platform/IoError.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(IoErrorText, TheExceptionCarriesNumberAndText) {
  for (const int number : {0, 1, 2, 3, 4, 5, 13, 21, 24, 123, 1000}) {
    try {
      throw IoError(number);
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), ioErrorText(number)) << number;
      EXPECT_EQ(dynamic_cast<const IoError&>(e).errorNumber(), number);
    }
  }
}

}  // namespace
}  // namespace platform
