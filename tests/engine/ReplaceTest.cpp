#include "engine/Replace.h"

#include "tests/support/ReferenceModel.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

using engine::replace;
using engine::ReplaceFlags;

// The reference model with the engine's flags.
std::string refReplace(std::string_view source, std::string_view find, std::string_view replacement,
                       ReplaceFlags flags) {
  return testsupport::replaceModel(source, find, replacement, flags.replaceAll, flags.ignoreCase);
}

constexpr ReplaceFlags kAll{true, false};
constexpr ReplaceFlags kAllIgnoreCase{true, true};
constexpr ReplaceFlags kFirst{false, false};

struct ReplaceCase {
  const char* name;
  std::string source, find, replacement;
  ReplaceFlags flags;
  std::string expected;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceCases : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceCases, GivesExpectedText) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(replace(c.source, c.find, c.replacement, c.flags), c.expected);
}

// Windows-1251: "привет" in small letters, "ПРИВЕТ" in capitals, "мир".
const std::string kHelloSmall = "\xEF\xF0\xE8\xE2\xE5\xF2";
const std::string kHelloCapital = "\xCF\xD0\xC8\xC2\xC5\xD2";
const std::string kWorld = "\xEC\xE8\xF0";

INSTANTIATE_TEST_SUITE_P(
    Replace, ReplaceCases,
    ::testing::Values(
        ReplaceCase{"EveryOccurrence", "one two one", "one", "1", kAll, "1 two 1"},
        ReplaceCase{"OnlyTheFirstWithoutReplaceAll", "one two one", "one", "1", kFirst, "1 two one"},
        ReplaceCase{"IgnoreCase", "one two one", "ONE", "1", kAllIgnoreCase, "1 two 1"},
        ReplaceCase{"CaseMatters", "one two one", "ONE", "1", kAll, "one two one"},
        ReplaceCase{"NeverOverlapping", "aaa", "aa", "b", kAll, "ba"},
        ReplaceCase{"NeverCascading", "a", "a", "aa", kAll, "aa"},
        ReplaceCase{"InsertedTextNotSearchedAgain", "abab", "ab", "aab", kAll, "aabaab"},
        ReplaceCase{"EmptyFindKeepsSource", "abc", "", "x", kAll, "abc"},
        ReplaceCase{"EmptySource", "", "a", "x", kAll, ""},
        ReplaceCase{"FindLongerThanSource", "ab", "abc", "x", kAll, "ab"},
        ReplaceCase{"ReplacementMayBeEmpty", "a-b-c", "-", "", kAll, "abc"},
        ReplaceCase{"OutsideTextKeepsItsCase", "xAbCy aBc", "abc", "_", kAllIgnoreCase, "x_y _"},
        ReplaceCase{"ReplacementInsertedUnchanged", "abc", "B", "dEf", kAllIgnoreCase, "adEfc"},
        ReplaceCase{"CyrillicIgnoringCase", kHelloCapital + " " + kWorld + " " + kHelloSmall, kHelloSmall, "Hi",
                    kAllIgnoreCase, "Hi " + kWorld + " Hi"},
        ReplaceCase{"CyrillicCaseMatters", kHelloCapital + " " + kHelloSmall, kHelloSmall, "Hi", kAll,
                    kHelloCapital + " Hi"},
        ReplaceCase{"YoIgnoringCase", "\xA8\xB8", "\xB8\xB8", "e", kAllIgnoreCase, "e"},  // Ёё / ёё
        ReplaceCase{"AcrossLines", "xa\r\nbc\r\n", "a\r\nb", "Z", kAll, "xZc\r\n"},
        ReplaceCase{"WholeLastLine", "a\r\nb\r\n", "b\r\n", "", kAll, "a\r\n"},
        ReplaceCase{"LineMustBeExact", "a\r\nbb\r\na\r\nb\r\n", "a\r\nb\r\n", "Z", kAll, "a\r\nbb\r\nZ"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Upper, MapsSmallLettersOfTheCodePageAndKeepsEverythingElse) {
  EXPECT_EQ(engine::upper("abz AZ 09 \xE0\xFF\xB8\xBF\xB3\xB4\xA2\x90\x83\x9A\x9C\x9D\x9E\x9F\xBC\xBE\xBA"),
            "ABZ AZ 09 \xC0\xDF\xA8\xAF\xB2\xA5\xA1\x80\x81\x8A\x8C\x8D\x8E\x8F\xA3\xBD\xAA");
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string upperAll = engine::upper(all);
  ASSERT_EQ(upperAll.size(), 256u);
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(static_cast<unsigned char>(upperAll[b]), platform::cp1251Upper(static_cast<unsigned char>(b)))
        << "byte " << b;
  }
  EXPECT_EQ(engine::upper(std::string_view("\xB5\xA9\x00z", 4)),
            std::string("\xB5\xA9\x00Z", 4));  // µ ©, NUL kept
}

TEST(FindPosition, IsOneBasedAndZeroWhenAbsent) {
  EXPECT_EQ(engine::findPosition("b", "abc"), 2u);
  EXPECT_EQ(engine::findPosition("bc", "abcbc"), 2u);
  EXPECT_EQ(engine::findPosition("abc", "abc"), 1u);
  EXPECT_EQ(engine::findPosition("B", "abc"), 0u);
  EXPECT_EQ(engine::findPosition("d", "abc"), 0u);
  EXPECT_EQ(engine::findPosition("", "abc"), 0u);
  EXPECT_EQ(engine::findPosition("a", ""), 0u);
  const std::string longText = std::string(100, 'x') + "needle" + std::string(40, 'x') + "needle";
  EXPECT_EQ(engine::findPosition("needle", longText), 101u);
}

// Random short texts over a tiny alphabet hit every kind of near miss,
// overlap and letter-case pair; lengths run past the 16-byte vector steps.
TEST(ReplaceDifferential, AgreesWithTheStepByStepReference) {
  const std::string alphabet = "aAb\r\n\xE0\xC0";  // a A b CR LF а А
  std::mt19937 random(20240501);
  auto randomText = [&](std::size_t maxLength) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, maxLength)(random), ' ');
    for (char& c : text) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    return text;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::string source = randomText(round % 4 == 0 ? 120 : 24);
    const std::string find = randomText(round % 3 == 0 ? 18 : 4);
    const std::string replacement = randomText(3);
    const ReplaceFlags flags{round % 5 != 0, round % 2 == 0};
    ASSERT_EQ(replace(source, find, replacement, flags), refReplace(source, find, replacement, flags))
        << "round " << round << " replaceAll " << flags.replaceAll << " ignoreCase " << flags.ignoreCase;
    ASSERT_EQ(engine::findPosition(find, source), testsupport::findPositionModel(find, source));
  }
}

// Long texts are searched window by window; matches across the windows'
// edges and right at the end must still be found, and the text between
// them copied exactly.
TEST(ReplaceDifferential, LongTextsWithMatchesAcrossInnerBoundaries) {
  const std::size_t window = 256 * 1024;
  std::string source(3 * window + 100, 'x');
  for (std::size_t k = 1; k <= 3; ++k) {
    for (std::size_t back = 1; back <= 6; ++back) source.replace(k * window - back * 11, 6, "needle");
  }
  source.replace(source.size() - 6, 6, "NEEDLE");
  for (const ReplaceFlags flags : {kAll, kAllIgnoreCase, kFirst}) {
    EXPECT_EQ(replace(source, "needle", "pin", flags), refReplace(source, "needle", "pin", flags));
    EXPECT_EQ(replace(source, "eEdLe", "longer replacement", flags),
              refReplace(source, "eEdLe", "longer replacement", flags));
  }

  // After a match, the next search window runs window + m - 1 bytes: a match
  // that begins window - 1 bytes after the previous one's end, the last place
  // where the window still holds all of it, is found there.
  for (const std::size_t gap : {window - 2, window - 1, window}) {
    const std::string edge = "ab" + std::string(gap, 'z') + "ab" + std::string(10, 'z');
    EXPECT_EQ(replace(edge, "ab", "X", kAll), "X" + std::string(gap, 'z') + "X" + std::string(10, 'z')) << gap;
  }

  std::mt19937 random(7);
  std::string dense(2 * window + 333, ' ');
  for (char& c : dense) c = "abc"[random() % 3];
  EXPECT_EQ(replace(dense, "abca", "Z", kAll), refReplace(dense, "abca", "Z", kAll));
  EXPECT_EQ(replace(dense, "Ab", "xyz", kAllIgnoreCase), refReplace(dense, "Ab", "xyz", kAllIgnoreCase));
}

// A replacement no longer than the find text is made in the text itself,
// its matches found a batch at a time. The text must come out as the
// reference makes it, and the record of where each match was and what it
// held must give back the text before (the job restores a file from it).
TEST(ReplaceDifferential, InPlaceAgreesWithTheReferenceAndRecordsEachMatch) {
  const std::string alphabet = "aAb\xE0\xC0";  // a A b а А
  std::mt19937 random(20261213);
  auto randomText = [&](std::size_t length) {
    std::string text(length, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    return text;
  };
  for (int round = 0; round < 600; ++round) {
    // Long texts with a short find text hold far more matches than a batch.
    const std::string source = randomText(random() % (round % 3 == 0 ? 6000 : 200));
    const std::string find = randomText(1 + random() % (round % 5 == 0 ? 40 : 3));
    const std::string replacement(random() % (find.size() + 1), 'z');
    const bool ignoreCase = round % 2 == 0;
    std::string text = source;
    engine::detail::Positions hits;
    std::string matched;
    const bool any = engine::detail::replaceInPlace(text, find, replacement, ignoreCase, 0, hits, &matched);
    ASSERT_EQ(text, refReplace(source, find, replacement, ReplaceFlags{true, ignoreCase})) << "round " << round;
    ASSERT_EQ(any, !hits.empty());
    ASSERT_EQ(matched.size(), hits.size() * find.size());
    const std::size_t shrink = find.size() - replacement.size();
    std::string undone;
    std::size_t oldAt = 0;
    for (std::size_t i = 0; i < hits.size(); ++i) {
      ASSERT_GE(hits[i], oldAt);
      undone.append(text, oldAt - i * shrink, hits[i] - oldAt);
      ASSERT_EQ(text.substr(hits[i] - i * shrink, replacement.size()), replacement);
      undone.append(matched, i * find.size(), find.size());
      oldAt = hits[i] + find.size();
    }
    undone.append(text, oldAt - hits.size() * shrink);
    ASSERT_EQ(undone, source) << "round " << round;
  }
}

}  // namespace
