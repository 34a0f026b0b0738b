#include "engine/PrRepl.h"

#include "engine/Errors.h"
#include "tests/support/Files.h"
#include "tests/support/ReferenceModel.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace {

using engine::PrRepl;
using engine::TextBuffer;
using namespace testsupport;
using namespace std::string_literals;

class PrReplTest : public ::testing::Test {
protected:
  // Writes the file with an old time stamp and runs the job on it.
  std::string run(const std::string& contents, bool caseSensitive, std::string_view find,
                  std::string_view replacement) {
    writeFile(path, contents);
    ageFile(path);
    PrRepl(buffer, caseSensitive, find, replacement, path);
    return readFile(path);
  }

  TempFolder dir;
  std::string path = dir.at("text.txt");
  TextBuffer buffer;
};

struct UntouchedCase {
  const char* name;
  std::string contents;
  bool caseSensitive;
  std::string find, replacement;
};

void PrintTo(const UntouchedCase& c, std::ostream* os) { *os << c.name; }

class Untouched : public PrReplTest, public ::testing::WithParamInterface<UntouchedCase> {};

TEST_P(Untouched, FileKeepsItsBytesAndTimeStamp) {
  const UntouchedCase& c = GetParam();
  EXPECT_EQ(run(c.contents, c.caseSensitive, c.find, c.replacement), c.contents);
  EXPECT_TRUE(keepsAgedTime(path));
}

INSTANTIATE_TEST_SUITE_P(
    PrRepl, Untouched,
    ::testing::Values(UntouchedCase{"NoMatchWithLfBreaks", "one\ntwo\rthree", true, "four", "4"},
                      UntouchedCase{"ReplacedByItself", "one\ntwo\n", true, "one", "one"},
                      UntouchedCase{"CaseInsensitiveAlreadyInCapitals", "x ABC y\n", false, "abc", "ABC"},
                      UntouchedCase{"EmptyFindText", "abc\n", true, "", "x"},
                      UntouchedCase{"EmptyFile", "", false, "a", "b"},
                      UntouchedCase{"MultiLineFindReplacedByItself", "a\nb\n", true, "a\r\nb", "a\r\nb"},
                      // Replacing the line break between two lines by a bare CR gives the
                      // same lines again.
                      UntouchedCase{"ReplacementSplitsTheSameWay", "a\nb\n", true, "a\r\nb", "a\rb"},
                      // Bytes after a NUL are outside the text; such a file is never written.
                      UntouchedCase{"HoldsNul", "abc\0def abc\n"s, true, "abc", "x"},
                      UntouchedCase{"Utf16Text", "a\0b\0c\0\r\0\n\0"s, false, "a", "x"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RewriteCase {
  const char* name;
  std::string contents;
  bool caseSensitive;
  std::string find, replacement;
  std::string expected;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name; }

class Rewritten : public PrReplTest, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(Rewritten, FileHoldsTheNewTextWithCrLf) {
  const RewriteCase& c = GetParam();
  EXPECT_EQ(run(c.contents, c.caseSensitive, c.find, c.replacement), c.expected);
  EXPECT_FALSE(keepsAgedTime(path));
  EXPECT_EQ(buffer.getText(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    PrRepl, Rewritten,
    ::testing::Values(RewriteCase{"LfFileGetsCrLf", "one\ntwo one", true, "one", "1", "1\r\ntwo 1\r\n"},
                      RewriteCase{"CaseInsensitiveSmallLetters", "x abc y\n", false, "abc", "ABC", "x ABC y\r\n"},
                      RewriteCase{"CaseSensitiveLeavesCapitals", "abc ABC\n", true, "abc", "x", "x ABC\r\n"},
                      RewriteCase{"AcrossLinesInLfFile", "xa\nbc\n", true, "a\r\nb", "Z", "xZc\r\n"},
                      RewriteCase{"FindEndingWithBreakNeedsExactLine", "a\nbb\na\nb", true, "a\r\nb\r\n", "Z",
                                  "a\r\nbb\r\nZ\r\n"},
                      RewriteCase{"ReplacementWithLoneLfIsNormalised", "a-b", true, "-", "\n", "a\r\nb\r\n"},
                      RewriteCase{"EverythingRemoved", "abc", true, "abc\r\n", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrReplTest, MissingFileGivesOpenErrorWithFullPath) {
  const std::string missing = dir.at("missing.txt");
  try {
    PrRepl(buffer, true, "a", "b", missing);
    FAIL() << "no error";
  } catch (const engine::FileOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing);
  }
}

TEST_F(PrReplTest, ReadOnlyFileWithAMatchGivesCreateErrorAndIsUntouched) {
  writeFile(path, "abc\n");
  makeReadOnly(path);
  ageFile(path);
  try {
    PrRepl(buffer, true, "abc", "x", path);
    FAIL() << "no error";
  } catch (const engine::FileCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path);
  }
  EXPECT_EQ(readFile(path), "abc\n");
  EXPECT_TRUE(keepsAgedTime(path));
  // Without a match the read-only file is not written at all: no error.
  EXPECT_NO_THROW(PrRepl(buffer, true, "zzz", "x", path));
}

// The job on random files over a tiny alphabet, against load, replace and
// compare done step by step with the reference model. The longer files put
// the first match anywhere, also in the second half (only the text from
// there on is replaced) and past whole blocks of the vector scans.
TEST_F(PrReplTest, AgreesWithTheStepByStepReference) {
  const std::string alphabet = "aAb\r\n\xE0\xC0";
  std::mt19937 random(4242);
  auto randomText = [&](std::size_t maxLength) {
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    return text;
  };
  for (int round = 0; round < 700; ++round) {
    std::string contents = randomText(round < 400 ? 40 : 300);
    // A head the find text cannot match: the first match lies late.
    if (round >= 550) contents = std::string(random() % 300, 'z') + "\r\n" + contents;
    if (round % 10 == 0 && !contents.empty()) contents[random() % contents.size()] = '\0';
    const std::string find = randomText(round % 2 ? 3 : 1);
    const std::string replacement = randomText(2);
    const bool caseSensitive = round % 3 == 0;

    const std::string before = normalisedModel(contents);
    const std::string after = normalisedModel(replaceModel(before, find, replacement, true, !caseSensitive));
    const bool written = after != before && contents.find('\0') == std::string::npos;

    const std::string result = run(contents, caseSensitive, find, replacement);
    ASSERT_EQ(result, written ? after : contents) << "round " << round;
    ASSERT_EQ(keepsAgedTime(path), !written) << "round " << round;
    // The buffer holds the lines of the file as loaded, or as written.
    ASSERT_EQ(buffer.getText(), written ? after : before) << "round " << round;
  }
}

// A file without the find text is not split into lines by the job, yet the
// buffer gives its lines as always, also after an error and when saved.
TEST_F(PrReplTest, BufferGivesTheLinesOfAFileWithoutAMatch) {
  run("one\ntwo\rthree\r\nfour", true, "five", "5");
  EXPECT_EQ(buffer.getText(), "one\r\ntwo\r\nthree\r\nfour\r\n");
  EXPECT_EQ(buffer.getText(), "one\r\ntwo\r\nthree\r\nfour\r\n");

  run("a\nB\0c\n"s, false, "x", "y");
  EXPECT_EQ(buffer.getText(), "a\r\nB\r\n");

  // A missing file leaves the lines of the one before.
  run("p\nq", true, "z", "y");
  EXPECT_THROW(PrRepl(buffer, true, "z", "y", dir.at("missing.txt")), engine::FileOpenError);
  EXPECT_EQ(buffer.getText(), "p\r\nq\r\n");

  const std::string copy = dir.at("copy.txt");
  writeFile(copy, "old");
  buffer.saveToFile(copy);
  EXPECT_EQ(readFile(copy), "p\r\nq\r\n");

  // The next file's lines replace them, found or not.
  run("x\ny", true, "x", "z");
  EXPECT_EQ(buffer.getText(), "z\r\ny\r\n");
  buffer.setText("s\nt");
  run("u\nv", true, "w", "z");
  EXPECT_EQ(buffer.getText(), "u\r\nv\r\n");
  buffer.setText("s\nt");
  EXPECT_EQ(buffer.getText(), "s\r\nt\r\n");
}

// Files past 2 GiB are processed like any other. Needs about 7 GiB of memory
// and as much disk, so it runs only when asked for.
TEST_F(PrReplTest, FileLargerThanTwoGibibytes) {
  if (std::getenv("PARLOVEN_LARGE_FILE_TESTS") == nullptr) {
    GTEST_SKIP() << "set PARLOVEN_LARGE_FILE_TESTS=1 to run";
  }
  const std::size_t size = (2ull << 30) + (1u << 20);
  {
    const std::string line = std::string(62, 'x') + "\r\n";
    std::string block;
    while (block.size() < (1u << 20)) block += line;
    block.resize(1u << 20);
    std::ofstream out(path, std::ios::binary);
    for (std::size_t written = 0; written < size; written += block.size()) out.write(block.data(), block.size());
    out << "needle\r\n";
  }
  PrRepl(buffer, true, "needle", "pin", path);
  const auto fileSize = static_cast<std::size_t>(statOf(path).st_size);
  EXPECT_EQ(fileSize, size + 5);
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(fileSize - 5));
  std::string tail(5, ' ');
  in.read(tail.data(), 5);
  EXPECT_EQ(tail, "pin\r\n");
}

}  // namespace
