/*
 * Checks how TextBuffer splits text into lines, how it reads them from files and how it writes
 * them back. A table of cases goes through both setText and loadFromFile, and the results must
 * match. Two seeded random tests compare getText with normalisedModel on short texts made of break
 * bytes and NULs. The load and save tests check the error type and message, which carry the full
 * path. They also check that a failed load keeps the earlier lines, that a save replaces or
 * creates the file, and that a read-only file keeps its bytes.
 */
#include "engine/TextBuffer.h"

#include "engine/Errors.h"
#include "tests/support/Files.h"
#include "tests/support/ReferenceModel.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

using engine::TextBuffer;
using namespace testsupport;
using namespace std::string_literals;

// Each case runs through setText and through a file load, so both ways of filling the buffer must
// split alike.
struct SplitCase {
  const char* name;
  std::string text;
  std::string expected;  // getText() after setText(text)
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class Splitting : public ::testing::TestWithParam<SplitCase> {};

// The cases expect CR LF, a lone LF or a lone CR each to end a line, and LF then CR to count as
// two breaks. A final break adds no empty line, a last unbroken line gains CR LF, and the first
// NUL ends the text; the s suffix keeps that NUL inside the string.
const SplitCase kSplitCases[] = {
    {"Empty", "", ""},
    {"OneLineWithoutBreak", "a", "a\r\n"},
    {"CrLf", "a\r\nb\r\n", "a\r\nb\r\n"},
    {"LoneLf", "a\nb", "a\r\nb\r\n"},
    {"LoneCr", "a\rb", "a\r\nb\r\n"},
    {"LfCrGivesAnExtraEmptyLine", "a\n\rb", "a\r\n\r\nb\r\n"},
    {"FinalBreakGivesNoExtraLine", "a\r\n\r\n", "a\r\n\r\n"},
    {"OnlyABreak", "\n", "\r\n"},
    {"CrCrLf", "\r\r\n", "\r\n\r\n"},
    {"EmptyLinesKept", "\n\n\na", "\r\n\r\n\r\na\r\n"},
    {"NulEndsTheText", "ab\0cd\r\nef"s, "ab\r\n"},
    {"NulFirst", "\0abc"s, ""},
    {"NulAfterBreak", "ab\r\n\0cd"s, "ab\r\n"},
    {"LongLinesMixedBreaks", std::string(40, 'x') + "\n" + std::string(33, 'y') + "\r" + std::string(17, 'z'),
     std::string(40, 'x') + "\r\n" + std::string(33, 'y') + "\r\n" + std::string(17, 'z') + "\r\n"},
};

TEST_P(Splitting, SetTextThenGetText) {
  TextBuffer buffer;
  buffer.setText(GetParam().text);
  EXPECT_EQ(buffer.getText(), GetParam().expected);
}

TEST_P(Splitting, LoadFromFileThenGetText) {
  TempFolder dir;
  const std::string path = dir.at("text.txt");
  writeFile(path, GetParam().text);
  TextBuffer buffer;
  buffer.loadFromFile(path);
  EXPECT_EQ(buffer.getText(), GetParam().expected);
}

// The lambda names each instance after its case, for example LoneCr.
INSTANTIATE_TEST_SUITE_P(TextBuffer, Splitting, ::testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextBufferDifferential, SplitsLikeTheStepByStepRule) {
  // CR and LF appear twice, so breaks and break pairs come up often; the NUL is appended as a
  // char.
  const std::string alphabet = "ab\r\n\r\n\xE0"s + '\0';
  // With a fixed seed every run draws the same texts, so a failing round number can be replayed.
  std::mt19937 random(99);
  TextBuffer buffer;
  // One buffer serves all rounds, so setText must drop the previous round's lines.
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 100, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    buffer.setText(text);
    ASSERT_EQ(buffer.getText(), normalisedModel(text)) << "round " << round;
  }
}

// One NUL, if any, anywhere in a text long enough to be scanned in blocks:
// the text ends there, and the line breaks before it are counted right.
TEST(TextBufferDifferential, EndsAtANulFarIntoALongText) {
  const std::string alphabet = "ab\r\n\r\n\xE0";
  std::mt19937 random(1213);
  TextBuffer buffer;
  for (int round = 0; round < 5000; ++round) {
    std::string text(random() % 200, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    // Three rounds in four get one NUL at a random place; every fourth round has none.
    if (!text.empty() && round % 4 != 0) text[random() % text.size()] = '\0';
    buffer.setText(text);
    ASSERT_EQ(buffer.getText(), normalisedModel(text)) << "round " << round;
  }
}

TEST(TextBufferLoad, MissingFileOrFolderGivesOpenErrorWithFullPathAndKeepsLines) {
  TempFolder dir;
  TextBuffer buffer;
  buffer.setText("kept");
  // dir.at("") is the folder itself, which exists but cannot be loaded.
  for (const std::string& path : {dir.at("missing.txt"), dir.at("")}) {
    try {
      buffer.loadFromFile(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const engine::FileOpenError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot open file " + path);
    }
    // Checked after each failed path: the buffer still holds the text set before.
    EXPECT_EQ(buffer.getText(), "kept\r\n");
  }
}

TEST(TextBufferSave, WritesTheTextWithCrLfAndCreatesMissingFiles) {
  TempFolder dir;
  TextBuffer buffer;
  buffer.setText("one\ntwo");
  const std::string existing = dir.at("existing.txt");
  // The older content is longer, so a save that only overwrote the start would leave a tail
  // behind.
  writeFile(existing, "a much longer previous content that must disappear entirely\n");
  buffer.saveToFile(existing);
  EXPECT_EQ(readFile(existing), "one\r\ntwo\r\n");
  const std::string fresh = dir.at("fresh.txt");
  buffer.saveToFile(fresh);
  EXPECT_EQ(readFile(fresh), "one\r\ntwo\r\n");
  // An empty buffer saves as a file of zero bytes.
  buffer.setText("");
  buffer.saveToFile(existing);
  EXPECT_EQ(readFile(existing), "");
}

// Whoever runs it, a read-only file is not written.
TEST(TextBufferSave, ReadOnlyFileGivesCreateErrorAndIsUntouched) {
  TempFolder dir;
  const std::string path = dir.at("read-only.txt");
  writeFile(path, "keep me\n");
  makeReadOnly(path);
  ageFile(path);
  TextBuffer buffer;
  buffer.setText("changed");
  try {
    buffer.saveToFile(path);
    ADD_FAILURE() << "saved over a read-only file";
  } catch (const engine::FileCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path);
  }
  // The refused save left the old bytes in place.
  EXPECT_EQ(readFile(path), "keep me\n");
  EXPECT_TRUE(keepsAgedTime(path));
}

TEST(TextBufferSave, UncreatableFileGivesCreateErrorWithFullPath) {
  TempFolder dir;
  TextBuffer buffer;
  buffer.setText("x");
  const std::string inMissingFolder = dir.at("no-such-folder/file.txt");
  // The folder itself counts as a file that cannot be created, like a path inside a missing
  // folder.
  const std::string folder = dir.at("");
  for (const std::string& path : {inMissingFolder, folder}) {
    try {
      buffer.saveToFile(path);
      ADD_FAILURE() << "saved to " << path;
    } catch (const engine::FileCreateError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot create file " + path);
    }
  }
}

}  // namespace
