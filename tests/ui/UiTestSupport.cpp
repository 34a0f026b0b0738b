#include "UiTestSupport.h"

#include "ui/Fonts.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace uitest {

namespace {

// In place whenever no test records the boxes: a box nobody expected fails
// the test instead of waiting for a click that never comes.
class UnexpectedBoxes : public ui::MessageBoxes {
public:
  void error(const QString& title, const QString& text) override { fail("error", title, text); }
  void information(QWidget*, const QString& title, const QString& text) override {
    fail("information", title, text);
  }
  bool question(QWidget*, const QString& title, const QString& text) override {
    fail("question", title, text);
    return false;
  }

private:
  static void fail(const char* kind, const QString& title, const QString& text) {
    ADD_FAILURE() << "unexpected " << kind << " box \"" << title.toStdString() << "\": " << text.toStdString();
  }
};

} // namespace

void ensureApplication() {
  if (QCoreApplication::instance())
    return;
  static int argc = 1;
  static char name[] = "parloven_ui_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: tearing Qt down among the other static objects at exit
  // is not safe.
  new ui::Application(argc, argv);
  ui::setApplicationTitle(QStringLiteral("Parloven  ver 1.4"));
  ui::loadDesignFonts();
  static UnexpectedBoxes unexpected;
  ui::setMessageBoxes(&unexpected);
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "parloven-ui-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Make everything writable again so it can be removed.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name, const std::string& content) const {
  const std::filesystem::path p = std::filesystem::path(path_) / name;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << content;
  return p.string();
}

std::string TempDir::folder(const std::string& name) const {
  const std::filesystem::path p = std::filesystem::path(path_) / name;
  std::filesystem::create_directories(p);
  return p.string();
}

void makeReadOnly(const std::string& path) {
  std::filesystem::permissions(path,
                               std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
}

WindowFixture::WindowFixture() : settingsPath(settingsDir / "Parloven.ini") {
  ensureApplication();
  window = std::make_unique<TForm1>(settingsPath);
}

} // namespace uitest
