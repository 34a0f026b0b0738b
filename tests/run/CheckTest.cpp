#include "run/RunCommands.h"

#include "platform/CodePage1251.h"
#include "tests/run/FakeRunHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using run::Answer;
using runtest::FakeRunHost;
using Prompt = FakeRunHost::Prompt;

// The prompt texts as the user reads them, turned into the code page here so
// the bytes the commands show are checked independently.
Prompt info(const char* utf8) { return {false, platform::utf8ToCp1251(utf8).value()}; }
Prompt question(const char* utf8) { return {true, platform::utf8ToCp1251(utf8).value()}; }

const Prompt kEmpty = info("Папка не содержит файлов.");
const Prompt kNoFind = info("Не указан текст поиска.");
const Prompt kSystem = question("Вы находитесь в системной папке.\r\nПродолжить замену текста?");
const Prompt kMask = question("Указан тип файлов *.*\r\nПродолжить замену текста?");

struct CheckCase {
  const char* what;
  std::vector<std::string> names;
  std::string editFind, memoFind, mask;
  bool multiline;
  std::vector<Answer> answers;
  std::vector<Prompt> expectedPrompts;
  bool expected;
};

TEST(Check, AsksInOrderAndStopsAtTheFirstRefusal) {
  const std::vector<CheckCase> cases = {
      {"empty listing hides the missing find text", {}, "", "", "*.*", false, {}, {kEmpty}, false},
      {"empty listing, find text given", {}, "x", "", "*.txt", false, {}, {kEmpty}, false},
      {"no find text in either field", {"a.txt"}, "", "", "*.*", true, {}, {kNoFind}, false},
      {"find text only in the hidden memo", {"a.txt"}, "", "x\r\n", "*.txt", false, {}, {}, true},
      {"find text only in the hidden edit", {"a.txt"}, "x", "", "*.txt", true, {}, {}, true},
      {"blanks are a find text", {"a.txt"}, " ", "", "*.txt", false, {}, {}, true},
      {"a line break alone is a find text", {"a.txt"}, "", "\r\n", "*.txt", true, {}, {}, true},
      {"two system names and *.*, all Yes",
       {"a.txt", "desk.cpl", "win.ini"},
       "x",
       "",
       "*.*",
       false,
       {Answer::Yes, Answer::Yes, Answer::Yes},
       {kSystem, kSystem, kMask},
       true},
      {"three system names, first No stops at once",
       {"boot.ini", "desk.cpl", "win.ini"},
       "x",
       "",
       "*.*",
       false,
       {Answer::No},
       {kSystem},
       false},
      {"second system question No skips the mask question",
       {"boot.ini", "desk.cpl"},
       "x",
       "",
       "*.*",
       false,
       {Answer::Yes, Answer::No},
       {kSystem, kSystem},
       false},
      {"upper-case WIN.INI counts", {"WIN.INI"}, "x", "", "*.txt", false, {Answer::Yes}, {kSystem}, true},
      {"Boot.Ini counts", {"Boot.Ini"}, "x", "", "*.txt", false, {Answer::No}, {kSystem}, false},
      {"a name that only contains a system name does not count",
       {"win.ini.bak", "mywin.ini", "desk.cpl~"},
       "x",
       "",
       "*.txt",
       false,
       {},
       {},
       true},
      {"mask *.* answered No", {"a.txt"}, "x", "", "*.*", false, {Answer::No}, {kMask}, false},
      {"mask *.* answered Yes", {"a.txt"}, "x", "", "*.*", false, {Answer::Yes}, {kMask}, true},
      {"mask *.txt", {"a.txt"}, "x", "", "*.txt", false, {}, {}, true},
      {"mask *.*x", {"a.txt"}, "x", "", "*.*x", false, {}, {}, true},
      {"mask *.*;", {"a.txt"}, "x", "", "*.*;", false, {}, {}, true},
      {"mask with a leading blank", {"a.txt"}, "x", "", " *.*", false, {}, {}, true},
      {"mask *", {"a.txt"}, "x", "", "*", false, {}, {}, true},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeRunHost host;
    host.names = c.names;
    host.editFind = c.editFind;
    host.memoFind = c.memoFind;
    host.mask = c.mask;
    host.multiOn = c.multiline;
    host.answers.assign(c.answers.begin(), c.answers.end());

    EXPECT_EQ(run::Check(host), c.expected);
    EXPECT_EQ(host.prompts, c.expectedPrompts);
    EXPECT_TRUE(host.answers.empty()) << "scripted answers left unasked";
    // Check only asks: no selection, no refresh, no controls touched.
    for (const std::string& event : host.log) EXPECT_TRUE(event == "information" || event == "question") << event;
  }
}

}  // namespace
