// The program run as a child process: no argument changes anything, Qt's own
// options included; the environment variables Qt reads still work.

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The test process's environment, which runProbe copies and edits for each child.
extern char** environ;

namespace {

struct ProbeRun {
  int exitCode = -1;
  std::map<std::string, std::string> values;  // what the probe printed
  std::string output;
};

// Runs the probe with args after its name and with environment changes
// (an empty value removes the variable). Should its folder count as an
// installed copy's, the settings it reads lie in a folder of no one.
ProbeRun runProbe(const std::vector<std::string>& args, std::map<std::string, std::string> env) {
  // The folder name carries this process's id, so suites running at the same time get different
  // folders; the folder itself is not created here.
  env["XDG_CONFIG_HOME"] =
      (std::filesystem::temp_directory_path() / ("parloven-args-config-" + std::to_string(getpid()))).string();
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    // Variables named in env are left out of the copy, so an empty value removes one and a
    // non-empty value replaces it rather than adding a second entry.
    if (!env.count(name)) environment.push_back(entry);
  }
  for (const auto& [name, value] : env)
    if (!value.empty()) environment.push_back(name + "=" + value);

  // The probe's path is argv[0] and is also the file execve runs.
  std::vector<std::string> argStrings{PARLOVEN_STARTUP_PROBE};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv, envp;
  // argv and envp point into argStrings and environment, which must not change before execve;
  // growing them would leave the pointers dangling.
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);

  testsupport::ChildProcess probe(
      [&] {
        // execve returns only when it fails, and 127 then tells the parent the probe never
        // started.
        execve(argv[0], argv.data(), envp.data());
        return 127;
      },
      {.captureOutput = true});
  ProbeRun run;
  run.exitCode = probe.wait();
  run.output = probe.output();
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    // Lines without '=' are ignored, a repeated name keeps its last value, and a value may itself
    // contain '='.
    const size_t eq = line.find('=');
    if (eq != std::string::npos) run.values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return run;
}

// The empty values remove variables inherited from the test run (main sets QT_SCALE_FACTOR to 2),
// so the baseline runs unscaled on the offscreen platform.
const std::map<std::string, std::string> kOffscreen{{"QT_QPA_PLATFORM", "offscreen"},
                                                    {"QT_SCALE_FACTOR", ""},
                                                    {"QT_QPA_PLATFORM_PLUGIN_PATH", ""},
                                                    {"QT_STYLE_OVERRIDE", ""}};

class StartupArguments : public ::testing::Test {
protected:
  // The suite makes one baseline run, shared by every test, since each run starts a process.
  static void SetUpTestSuite() { baseline = new ProbeRun(runProbe({}, kOffscreen)); }
  static void TearDownTestSuite() {
    delete baseline;
    baseline = nullptr;
  }
  static ProbeRun* baseline;

  testsupport::TempFolder temp;
  std::filesystem::path folder = temp.path();
  // Each test gets its own folder, where NoArgumentChangesAnything puts a style sheet and a broken
  // plugin.
  void SetUp() override { std::filesystem::create_directories(folder / "plugins" / "platforms"); }
};

ProbeRun* StartupArguments::baseline = nullptr;

TEST_F(StartupArguments, WithoutArgumentsTheToolkitHasTheProgramNameAlone) {
  ASSERT_EQ(baseline->exitCode, 0) << baseline->output;
  // The arguments are joined with '|', so the probe path alone means the toolkit kept nothing
  // after the program name.
  EXPECT_EQ(baseline->values["arguments"], PARLOVEN_STARTUP_PROBE);
  EXPECT_EQ(baseline->values["platform"], "offscreen");
  EXPECT_EQ(baseline->values["styleSheet"], "");
  EXPECT_EQ(baseline->values["direction"], "left-to-right");
  EXPECT_EQ(baseline->values["windowTitle"], "Parloven  ver 1.4");
  EXPECT_EQ(baseline->values["pixelRatio"], "1");
}

TEST_F(StartupArguments, NoArgumentChangesAnything) {
  const std::string styleSheet = (folder / "red.qss").string();
  std::ofstream(styleSheet) << "QWidget { background: red; color: white; }\n";
  // A platform plugin folder holding a "plugin" that is no library at all.
  std::ofstream(folder / "plugins" / "platforms" / "libqoffscreen.so") << "not a library\n";
  const std::string pluginFolder = (folder / "plugins").string();

  // Each case is a full argument list after the program name. Qt options appear in both the "-name
  // value" and "-name=value" forms, along with a plugin folder holding a broken plugin and an
  // ordinary file path.
  const std::vector<std::vector<std::string>> cases = {
      {"-stylesheet", styleSheet},
      {"-stylesheet=" + styleSheet},
      {"-reverse"},
      {"-style", "windows"},
      {"-style=windows"},
      {"-platform", "minimal"},
      {"-platformpluginpath", pluginFolder},
      {"-platformpluginpath", pluginFolder, "-platform", "nowhere"},
      {"-qwindowgeometry", "200x150+5+5"},
      {"-qwindowtitle", "Something else"},
      {"-widgetcount", "-nograb", "-dograb", "-session", "x"},
      {"--", "-reverse", "file.txt"},
      {"/tmp/file.txt", ""},
  };
  // Checked first, so that no case is compared against a failed run.
  ASSERT_EQ(baseline->exitCode, 0) << baseline->output;
  for (const auto& args : cases) {
    std::string shown;
    for (const auto& a : args) shown += " " + a;
    const ProbeRun run = runProbe(args, kOffscreen);
    ASSERT_EQ(run.exitCode, 0) << shown << "\n" << run.output;
    // The whole printed map is compared, so any value that an argument changed fails the test,
    // with the arguments shown.
    EXPECT_EQ(run.values, baseline->values) << shown;
  }
}

TEST_F(StartupArguments, TheToolkitsEnvironmentVariablesStillWork) {
  auto env = kOffscreen;
  // The scale reaches the probe through the environment, which the probe must honour although it
  // ignores arguments.
  env["QT_SCALE_FACTOR"] = "2";
  const ProbeRun scaled = runProbe({}, env);
  ASSERT_EQ(scaled.exitCode, 0) << scaled.output;
  EXPECT_EQ(scaled.values.at("pixelRatio"), "2");

  env = kOffscreen;
  env["QT_QPA_PLATFORM"] = "minimal";
  // QT_QPA_PLATFORM wins over the -platform argument, which is ignored, so minimal is reported.
  const ProbeRun minimal = runProbe({"-platform", "offscreen"}, env);
  ASSERT_EQ(minimal.exitCode, 0) << minimal.output;
  EXPECT_EQ(minimal.values.at("platform"), "minimal");

  env = kOffscreen;
  env["QT_STYLE_OVERRIDE"] = "windows";
  const ProbeRun styled = runProbe({"-style", "fusion"}, env);
  ASSERT_EQ(styled.exitCode, 0) << styled.output;
  // The same holds for the style: QT_STYLE_OVERRIDE is used and -style fusion is not.
  EXPECT_EQ(styled.values.at("style"), "windows");
}

}  // namespace
