// The normal form of a folder's path, written with '/'.

#include "platform/IoError.h"
#include "window/FolderList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace window {
namespace {

TEST(NormalFolder, AbsoluteAndNormalWithoutATrailingSlash) {
  const std::string here = std::filesystem::current_path().string();
  const struct {
    std::string path;
    std::string normal;
  } cases[] = {
      {"/", "/"},
      {"/a/b/", "/a/b"},
      {"/a//b/./c/..", "/a/b"},
      {"sub", (std::filesystem::path(here) / "sub").string()},
      {".", here},
  };
  for (const auto& c : cases) EXPECT_EQ(normalFolder(c.path), c.normal) << c.path;
  EXPECT_THROW(normalFolder(""), platform::IoError);
}

}  // namespace
}  // namespace window
