#include "platform/NameFolding.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(NameFolding, FullUnicodeFoldingIsAvailable) {
  // The Cyrillic matching of the mask tests rests on the C.UTF-8 locale.
  EXPECT_TRUE(fullCaseFoldingAvailable());
  EXPECT_EQ(foldedName("ΣΑΣ"), foldedName("σας"));  // final sigma folds with the capital
}

}  // namespace
}  // namespace platform
