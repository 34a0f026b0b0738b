// Files that are not regular files: the job refuses them with the errors the
// user knows, and never waits for a peer.

#include "engine/Errors.h"
#include "engine/FileIo.h"
#include "engine/TextBuffer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using testsupport::TempFolder;

TEST(Pipes, APipeIsNeitherLoadedNorSavedOnto) {
  TempFolder dir;
  const std::string path = dir.at("pipe");
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  engine::TextBuffer buffer;
  try {
    buffer.loadFromFile(path);
    ADD_FAILURE() << "loaded a pipe";
  } catch (const engine::FileOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + path);
  }
  try {
    engine::detail::writeFileInPlace(path, "text\r\n");
    ADD_FAILURE() << "saved onto a pipe";
  } catch (const engine::FileCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path);
  }
}

}  // namespace
