// Where the settings file lives: next to the executable for a copy in a
// folder we can write, in the user's configuration folder for an installed
// copy; and saving there creating that folder.

#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"

#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>

namespace {

using settings::chooseSettingsLocation;
using settings::Settings;
using settings::SettingsEnvironment;
using settings::SettingsFile;
using settings::SettingsLocation;
using settings::SettingsPlace;
using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;

// An environment where only the folders in `readOnly` are not writable.
SettingsEnvironment environment(std::string exe, std::string binFolder, std::optional<std::string> xdg,
                                std::optional<std::string> home, std::set<std::string> readOnly = {}) {
  // Builds a fake environment so that the location choice can be tested without touching the real
  // file system.
  SettingsEnvironment e;
  e.executablePath = std::move(exe);
  // An unrelated bin folder comes first, so a match has to check every entry, not only the first.
  // An empty binFolder stands for none compiled in.
  if (!binFolder.empty()) e.installBinFolders = {"/usr/lib/unrelated", std::move(binFolder)};
  e.xdgConfigHome = std::move(xdg);
  e.home = std::move(home);
  // The set is compared by exact string, so a case only works when the chooser asks about the
  // folder spelled the same way as in the set, for example "/opt/parloven" with no trailing slash.
  e.folderWritable = [readOnly = std::move(readOnly)](const std::string& folder) {
    return readOnly.count(folder) == 0;
  };
  return e;
}

struct Case {
  const char* what;
  SettingsEnvironment env;
  std::string path;
  SettingsPlace place;
};

TEST(SettingsLocation, ChosenFromTheExecutablesFolderAndTheUsersConfigurationFolder) {
  using P = SettingsPlace;
  const std::string cfg = "/home/ann/.config/Parloven/Parloven.ini";
  // The cases show the order of the choice. An executable whose normalized folder equals an
  // install bin folder goes to the configuration folder, even when it is writable, but a subfolder
  // of a bin folder does not. Otherwise an unwritable folder goes there too. Everything else stays
  // next to the executable.
  const Case cases[] = {
      {"build tree, writable",
       environment("/work/build/app/parloven", "/usr/local/bin", std::nullopt, "/home/ann"),
       "/work/build/app/Parloven.ini", P::NextToExecutable},
      {"portable copy, writable, XDG set",
       environment("/home/ann/tools/parloven", "/usr/bin", "/x/cfg", "/home/ann"), "/home/ann/tools/Parloven.ini",
       P::NextToExecutable},
      {"in the install bin folder, though writable",
       environment("/usr/bin/parloven", "/usr/bin", std::nullopt, "/home/ann"), cfg, P::InstalledBinFolder},
      {"bin folder given with a trailing slash",
       environment("/usr/local/bin/parloven", "/usr/local/bin/", std::nullopt, "/home/ann"), cfg,
       P::InstalledBinFolder},
      {"bin folder with doubled slashes and dots",
       environment("/opt/p//bin/./parloven", "/opt/p/bin", std::nullopt, "/home/ann"), cfg,
       P::InstalledBinFolder},
      {"a folder below the bin folder is not it",
       environment("/usr/bin/sub/parloven", "/usr/bin", std::nullopt, "/home/ann"), "/usr/bin/sub/Parloven.ini",
       P::NextToExecutable},
      {"read-only folder elsewhere",
       environment("/opt/parloven/parloven", "/usr/local/bin", std::nullopt, "/home/ann", {"/opt/parloven"}), cfg,
       P::ReadOnlyFolder},
      {"XDG_CONFIG_HOME absolute", environment("/usr/bin/parloven", "/usr/bin", "/srv/ann-cfg/", "/home/ann"),
       "/srv/ann-cfg/Parloven/Parloven.ini", P::InstalledBinFolder},
      {"XDG_CONFIG_HOME relative is ignored", environment("/usr/bin/parloven", "/usr/bin", "cfg", "/home/ann"),
       cfg, P::InstalledBinFolder},
      {"XDG_CONFIG_HOME empty is ignored", environment("/usr/bin/parloven", "/usr/bin", "", "/home/ann/"), cfg,
       P::InstalledBinFolder},
      {"home is the root folder", environment("/usr/bin/parloven", "/usr/bin", std::nullopt, "/"),
       "/.config/Parloven/Parloven.ini", P::InstalledBinFolder},
      {"no bin folder compiled in, writable", environment("/usr/bin/parloven", "", std::nullopt, "/home/ann"),
       "/usr/bin/Parloven.ini", P::NextToExecutable},
      {"installed, no home at all: next to the executable",
       environment("/usr/bin/parloven", "/usr/bin", std::nullopt, std::nullopt), "/usr/bin/Parloven.ini",
       P::NextToExecutable},
      {"installed, relative home: next to the executable",
       environment("/usr/bin/parloven", "/usr/bin", std::nullopt, "ann"), "/usr/bin/Parloven.ini",
       P::NextToExecutable},
  };
  // The configuration folder is XDG_CONFIG_HOME/Parloven when that variable is absolute and not
  // empty, and otherwise home/.config/Parloven. A trailing slash is not doubled, and a home of "/"
  // gives "/.config". Without an absolute home, the file falls back to next to the executable.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SettingsLocation got = chooseSettingsLocation(c.env);
    EXPECT_EQ(got.path, c.path);
    EXPECT_EQ(got.place, c.place);
    // Only a file moved into the configuration folder creates its folder.
    EXPECT_EQ(got.createFolder, got.path != settings::settingsFilePath(c.env.executablePath));
  }
}

// The real probe answers from the folder's owner write bit, so the expected results hold even when
// the tests run as root.
TEST(SettingsLocation, WritabilityFollowsTheOwnerWriteBitEvenForRoot) {
  TempFolder temp;
  const std::string folder = temp.at("program");
  std::filesystem::create_directory(folder);
  EXPECT_TRUE(settings::folderWritableToUs(folder));
  ::chmod(folder.c_str(), 0555);
  EXPECT_FALSE(settings::folderWritableToUs(folder));
  // A folder that does not exist counts as not writable.
  EXPECT_FALSE(settings::folderWritableToUs(temp.at("missing")));

  // A copy in that folder keeps its settings in the configuration folder.
  SettingsEnvironment env = environment(folder + "/parloven", "/usr/bin", temp.at("cfg"), std::nullopt);
  // The real probe replaces the set-based lambda, so the chmod calls around this line decide the
  // chosen path.
  env.folderWritable = settings::folderWritableToUs;
  EXPECT_EQ(chooseSettingsLocation(env).path, temp.at("cfg") + "/Parloven/Parloven.ini");
  ::chmod(folder.c_str(), 0755);
  // Once the write bit is back, the same environment keeps the file next to the executable.
  EXPECT_EQ(chooseSettingsLocation(env).path, folder + "/Parloven.ini");
}

// Saving and loading through the chosen place, with the real file system.
class InstalledCopy : public ::testing::Test {
protected:
  TempFolder temp;
  // These paths are built from temp, which is declared first and therefore already built.
  std::string programFolder = temp.at("opt-parloven");
  std::string home = temp.at("home");
  SettingsEnvironment env;

  // The program folder is made read-only after the environment is built, so the real probe sends
  // the file to home/.config/Parloven, which does not exist yet.
  void SetUp() override {
    std::filesystem::create_directories(programFolder);
    std::filesystem::create_directories(home);
    env = environment(programFolder + "/parloven", "/usr/bin", std::nullopt, home);
    env.folderWritable = settings::folderWritableToUs;
    ::chmod(programFolder.c_str(), 0555);  // as installed: not ours to write
  }
};

TEST_F(InstalledCopy, SaveCreatesTheConfigurationFolderPrivateAndTheFileLoadsBack) {
  const SettingsLocation location = chooseSettingsLocation(env);
  ASSERT_EQ(location.path, home + "/.config/Parloven/Parloven.ini");
  ASSERT_FALSE(std::filesystem::exists(home + "/.config"));

  // A SettingsFile built from a SettingsLocation whose createFolder is set makes the missing
  // folders before it writes. A plain path does not, as the last test in this namespace shows.
  SettingsFile(location).save(Settings{.folder = temp.path(),
                                       .maskText = "*.txt",
                                       .caseChecked = true,
                                       .editFindText = "old",
                                       .memoFindText = "a\r\nb",
                                       .memoReplaceText = ""});

  // The folders were made, private to the user; nothing went next to the program.
  for (const std::string& folder : {home + "/.config", home + "/.config/Parloven"}) {
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
    // Masking with 0777 drops the file-type bits, so only the permission bits are compared.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
  }
  // Nothing was written into the read-only program folder.
  EXPECT_TRUE(std::filesystem::is_empty(programFolder));
  EXPECT_NE(readFile(location.path).find("Mask=*.txt"), std::string::npos);

  // The next start reads it from there.
  const Settings loaded = SettingsFile(chooseSettingsLocation(env)).load();
  EXPECT_EQ(loaded.folder, temp.path());
  EXPECT_EQ(loaded.maskText, "*.txt");
  EXPECT_TRUE(loaded.caseChecked);
  EXPECT_EQ(loaded.editFindText, "old");
  EXPECT_EQ(loaded.memoFindText, "a\r\nb\r\n");
}

TEST_F(InstalledCopy, AnExistingFileInTheConfigurationFolderIsReadAndRewrittenInPlace) {
  // Set after SetUp, so the chooser prefers this absolute folder over home/.config.
  env.xdgConfigHome = temp.at("xdg");
  std::filesystem::create_directories(temp.at("xdg/Parloven"));
  ::chmod(temp.at("xdg/Parloven").c_str(), 0755);
  writeFile(temp.at("xdg/Parloven/Parloven.ini"), "[Option]\r\nMask=*.pas\r\nMulti=1\r\n[Extra]\r\nKeep=1\r\n");

  const SettingsLocation location = chooseSettingsLocation(env);
  ASSERT_EQ(location.path, temp.at("xdg/Parloven/Parloven.ini"));
  Settings settings = SettingsFile(location).load();
  EXPECT_EQ(settings.maskText, "*.pas");
  EXPECT_TRUE(settings.multilineChecked);

  settings.maskText = "*.c";
  SettingsFile(location).save(settings);
  const std::string text = readFile(location.path);
  EXPECT_NE(text.find("Mask=*.c"), std::string::npos);
  EXPECT_NE(text.find("Keep=1"), std::string::npos);  // the rest of the file stays
  struct stat info {};
  ASSERT_EQ(::stat(temp.at("xdg/Parloven").c_str(), &info), 0);
  // The folder already existed, so saving must not reset it to the 0700 that new folders get.
  EXPECT_EQ(info.st_mode & 0777, 0755u);  // an existing folder keeps its mode
  // The configuration path came from XDG_CONFIG_HOME, so no folder is made under home.
  EXPECT_FALSE(std::filesystem::exists(home + "/.config"));
}

TEST_F(InstalledCopy, AConfigurationFolderThatCannotBeMadeFailsAsAnUnwritableFile) {
  // A file where the home folder should be: no folder can be made under it,
  // whoever we are.
  std::filesystem::remove(home);
  // A regular file now stands where home should be, so creating home/.config fails.
  writeFile(home, "not a folder");
  const SettingsLocation location = chooseSettingsLocation(env);
  try {
    SettingsFile(location).save(Settings{});
    FAIL() << "the save succeeded";
  } catch (const settings::WriteError& error) {
    // Failing to make the folder is reported the same way as an unwritable file, naming the chosen
    // path.
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + location.path);
  }
}

// With a plain path, the missing parent folder makes the save throw WriteError, and that folder is
// not created.
TEST(SettingsLocation, APlainPathIsUsedAsItIsAndItsMissingFolderIsNotMade) {
  TempFolder temp;
  const std::string path = temp.at("gone/Parloven.ini");
  EXPECT_THROW(SettingsFile(path).save(Settings{}), settings::WriteError);
  EXPECT_FALSE(std::filesystem::exists(temp.at("gone")));
}

}  // namespace

namespace {

// Sets or unsets an environment variable for one scope.
class ScopedVariable {
public:
  // The old value is copied into a string first, because a later setenv may invalidate the pointer
  // that getenv returned. A null value unsets the variable.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // Puts back the value saved at construction, or unsets the variable if it had none.
  ~ScopedVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

private:
  // Not owned: the text it points to must outlive this object, which string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsLocation, TheProcessEnvironmentGivesXdgConfigHomeHomeAndTheBinFolder) {
  {
    ScopedVariable xdg("XDG_CONFIG_HOME", "/srv/cfg");
    ScopedVariable home("HOME", "/srv/home");
    const SettingsEnvironment env = settings::processSettingsEnvironment("/x/parloven");
    EXPECT_EQ(env.executablePath, "/x/parloven");
    EXPECT_EQ(env.xdgConfigHome, std::optional<std::string>("/srv/cfg"));
    EXPECT_EQ(env.home, std::optional<std::string>("/srv/home"));
    // Every bin folder the process reports is absolute.
    ASSERT_FALSE(env.installBinFolders.empty());
    for (const std::string& bin : env.installBinFolders) EXPECT_EQ(bin.front(), '/') << bin;
    ASSERT_TRUE(env.folderWritable);
  }
  {
    // Without XDG_CONFIG_HOME and with a relative HOME the account's home
    // folder stands in: an absolute path in any case.
    ScopedVariable xdg("XDG_CONFIG_HOME", nullptr);
    ScopedVariable home("HOME", "relative");
    const SettingsEnvironment env = settings::processSettingsEnvironment("/x/parloven");
    // With XDG_CONFIG_HOME unset there is no value at all, not an empty string.
    EXPECT_FALSE(env.xdgConfigHome.has_value());
    // The home may be absent, but when present it is absolute even though HOME is relative.
    if (env.home) {
      EXPECT_EQ(env.home->front(), '/');
    }
  }
}

}  // namespace
