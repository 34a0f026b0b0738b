/*
 * Tests the INI handling at two levels. The platform::profile free functions are tested on strings
 * in memory, and PrivateProfile on real files in a temporary folder. Table-driven cases pin the
 * lookup rules: ASCII-only case folding, first section copy and first key entry win, blanks,
 * quotes and line endings. They also pin where writes land. Seeded random contents check that
 * sectionEntries agrees with findValue and that written values read back. The ProfileFile fixture
 * covers missing, read-only and unreachable files.
 */
#include "platform/PrivateProfile.h"

#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
// Readable entries in test failures.
inline void PrintTo(const ProfileEntry& e, std::ostream* os) { *os << '{' << e.key << '=' << e.value << '}'; }
}  // namespace platform

namespace {

using platform::PrivateProfile;
using platform::ProfileEntry;
using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;

// findValue reports a hit through its bool and fills value. Turning that into an optional lets the
// tables tell "no entry" from an empty value. For example, "[A]\nk=\n" gives "" while "[A]\nk\n"
// gives nullopt.
std::optional<std::string> lookup(std::string_view contents, std::string_view section, std::string_view key) {
  std::string value;
  if (platform::profile::findValue(contents, section, key, value)) return value;
  return std::nullopt;
}

using namespace std::string_literals;

TEST(ProfileReading, FollowsTheLookupRules) {
  struct Case {
    std::string contents;
    const char* section;
    const char* key;
    std::optional<std::string> value;
  };
  // Quotes are stripped only when a trimmed value starts and ends with the same quote character.
  // ''abc'' loses one pair and gives 'abc'. 'abc" keeps both marks because they differ. A lone '
  // stays as it is, since one character cannot be both ends.
  const Case cases[] = {
      {"[Option]\r\nMask=*.txt\r\n", "Option", "Mask", "*.txt"},
      {"[OPTION]\r\nMASK=a\r\n", "option", "mask", "a"},
      {"  [ Option ]  \n  Mask  =  x  \n", "Option", "Mask", "x"},
      {"[Option]\nk=\tv\t\n", "Option", "k", "v"},
      {"[A]\nk=1\nk=2\n", "A", "k", "1"},
      {"[A]\nK=1\nk=2\n", "A", "k", "1"},
      // Only the first occurrence of a section is read.
      {"[A]\nj=1\n[B]\nk=2\n[a]\nk=3\n", "A", "k", std::nullopt},
      {"[A]\nj=1\n[B]\nk=2\n[a]\nk=3\n", "a", "j", "1"},
      {"[A]\nk=1\n[a]\nk=3\n", "A", "k", "1"},
      // A header runs up to the last ']' of its line.
      {"[a]b]\nk=1\n", "a]b", "k", "1"},
      {"[a]b]\nk=1\n", "a", "k", std::nullopt},
      {"[Option]\r\nMask=*.a\r\n[Other]\r\nx=1\r\n[Option]\r\nCase=1\r\n", "Option", "Mask", "*.a"},
      {"[Option]\r\nMask=*.a\r\n[Other]\r\nx=1\r\n[Option]\r\nCase=1\r\n", "Option", "Case", std::nullopt},
      {"[A]\n[A]\nk=1\n", "A", "k", std::nullopt},  // an empty first copy hides the rest
      {"[B]\nk=1\n[A]\n[ b ]\nk=2\n", "B", "k", "1"},
      {"; [A]\n[A]\nk=1\n", "A", "k", "1"},  // a comment is no first copy
      {"[A]\n;k=1\n", "A", "k", std::nullopt},
      {"[A]\n   ;k=1\nk=2\n", "A", "k", "2"},
      {"[A]\nk=x ;not a comment\n", "A", "k", "x ;not a comment"},
      {"[A]\nk='abc'\n", "A", "k", "abc"},
      {"[A]\nk=\"abc\"\n", "A", "k", "abc"},
      {"[A]\nk= ' abc ' \n", "A", "k", " abc "},
      {"[A]\nk=''abc''\n", "A", "k", "'abc'"},
      {"[A]\nk='abc\"\n", "A", "k", "'abc\""},
      {"[A]\nk=\"a\"b\"\n", "A", "k", "a\"b"},
      {"[A]\nk=''\n", "A", "k", ""},
      {"[A]\nk='\n", "A", "k", "'"},
      {"[A]\nk=\n", "A", "k", ""},
      {"[A]\nk=   \n", "A", "k", ""},
      {"[A]\nk\n", "A", "k", std::nullopt},  // no '=': no value
      // A key's first entry wins even when it has no value.
      {"[Option]\r\nMask\r\nMask=*.b\r\n", "Option", "Mask", std::nullopt},
      {"[A]\n \tK \v\nk=1\n", "A", "k", std::nullopt},
      {"[A]\nk=1\nk\n", "A", "k", "1"},
      {"[A]\nkk\nk \nk=1\n", "A", "kk", std::nullopt},
      {"[A]\nk;\nk=1\n", "A", "k", "1"},
      {"[A]\n;k\nk=1\n", "A", "k", "1"},
      {"[A]\n[k\n[k=1\n", "A", "[k", std::nullopt},
      {"k=1\n[A]\n", "A", "k", std::nullopt},  // above every section
      {"[B]\nk=1\n", "A", "k", std::nullopt},
      {"[A]\nk=b=c\n", "A", "k", "b=c"},
      {"[A]\rj=1\rk=2\r", "A", "k", "2"},  // lone CR ends a line
      {"[A]\nk=2", "A", "k", "2"},         // no final line break
      {"[A]\r\n\r\nk=2\r\n", "A", "k", "2"},
      {"[A] trailing\nk=2\n", "A", "k", "2"},
      // A '[' line without ']' is an ordinary line of the section above it.
      {"[A\nk=2\n", "A", "k", std::nullopt},
      {"[Option]\r\n[Other\r\nMask=*.b\r\n", "Option", "Mask", "*.b"},
      {"[Option]\r\n[Other\r\nMask=*.b\r\n", "Other", "Mask", std::nullopt},
      {"[A]\n[B=1\n", "A", "[B", "1"},
      {"[A]\n  [ B = 1 \n", "A", "[ B", "1"},
      {"[A]\n[\nk=2\n", "A", "k", "2"},
      {"[A]\n]B[\nk=2\n", "A", "k", "2"},
      {"[A]\n[B]=1\nk=2\n", "A", "k", std::nullopt},  // has a ']': a header
      {"[A]\n[B]=1\nk=2\n", "B", "k", "2"},
      {"[A]\nk=ab\0cd\n"s, "A", "k", "ab"},
      {"\0\0\n[A]\n\0=1\nk=2\n"s, "A", "k", "2"},
      {"[\xCE\xEF]\nk=1\n", "\xEE\xEF", "k", std::nullopt},  // only ASCII letters fold
      {"[A]\nk=\xFF\xFF\n", "A", "k", "\xFF\xFF"},
      // Blanks: space, tab, VT, FF and 0x1A.
      {"[A]\nk=\v\f\x1A v \t\x1A\n", "A", "k", "v"},
      {"\v[\fA\x1A]\x1A\n\f k \v= 1\n", "A", "k", "1"},
      {"[A]\nk=\x1A'q '\v\n", "A", "k", "q "},
      {"[A]\n\x1A[B]\nk=1\n", "B", "k", "1"},
      {"[A]\n\v;k=1\n", "A", "k", std::nullopt},
      {"[A]\n\f\x1A\v\nk=1\n", "A", "k", "1"},
      {"[A]\nk=\x1Cv\x1F\xA0\n", "A", "k", "\x1Cv\x1F\xA0"},  // other control bytes and NBSP stay
      {"[A]\n\x1Bk=1\n", "A", "k", std::nullopt},
      {"", "A", "k", std::nullopt},
  };
  // The rows have no names, so the contents are streamed into each failure message to show which
  // row broke.
  for (const auto& c : cases)
    EXPECT_EQ(lookup(c.contents, c.section, c.key), c.value) << '"' << c.contents << '"';
}

// The quoted case shows the quotes are removed before the length limit applies. The raw value is
// 2049 bytes with its quotes, yet all 2047 'q' bytes survive and no leading quote is kept.
TEST(ProfileReading, CutsLongValuesTo2047Bytes) {
  const std::string value = std::string(2047, 'a') + "bcd";
  EXPECT_EQ(lookup("[A]\nk=" + value + "\n", "A", "k"), std::string(2047, 'a'));
  EXPECT_EQ(lookup("[A]\nk=\"" + std::string(2047, 'q') + "\"\n", "A", "k"), std::string(2047, 'q'));
}

TEST(ProfileReading, SectionEntriesKeepFileOrderAndSkipLinesWithoutValue) {
  // Traced for "L": "; c" is a comment and is skipped. "Item1 = \"b\" " is trimmed and unquoted to
  // b. "bare" has no '=' and is dropped. "[Item3=c" has no ']' and is an entry. "\x1A[M]" starts a
  // new section because 0x1A is a blank. The later [l] is a second copy of L and is ignored, so
  // Item0=a is not listed.
  const std::string contents = "[L]\nCount=2\n; c\nItem1 = \"b\" \nbare\n[Item3=c\n\x1A[M]\nx=1\n[l]\nItem0=a\n";
  // The first [L] only; its '[' line without ']' is an entry like any other.
  EXPECT_EQ(platform::profile::sectionEntries(contents, "L"),
            (std::vector<ProfileEntry>{{"Count", "2"}, {"Item1", "b"}, {"[Item3", "c"}}));
  // "m" finds the section written [M]: section names are compared without regard to ASCII case.
  EXPECT_EQ(platform::profile::sectionEntries(contents, "m"), (std::vector<ProfileEntry>{{"x", "1"}}));
  EXPECT_TRUE(platform::profile::sectionEntries(contents, "N").empty());
}

TEST(ProfileReading, SectionEntriesLeaveOutKeysWhoseFirstEntryHasNoValue) {
  // Count and Item1 read as missing; so the list gives neither of them, and a
  // list read from it has no count.
  const std::string contents = "[L]\nCount\nCount=2\nItem0=a\n item1 \nItem1=b\nItem0=c\nItem2=x\nitem2\n";
  // The list keeps duplicates: Item0 appears with both a and c. Count and Item1 are missing
  // entirely because their first lines have no '='. The trailing bare "item2" comes after Item2=x,
  // so it only drops itself.
  EXPECT_EQ(platform::profile::sectionEntries(contents, "L"),
            (std::vector<ProfileEntry>{{"Item0", "a"}, {"Item0", "c"}, {"Item2", "x"}}));
  EXPECT_EQ(lookup(contents, "L", "Count"), std::nullopt);
  EXPECT_EQ(lookup(contents, "L", "Item1"), std::nullopt);
  EXPECT_EQ(lookup(contents, "L", "Item2"), "x");
}

TEST(ProfileReading, SectionEntriesGiveWhatLookupsGive) {
  // Contents made of the characters that give an INI file its structure; the
  // first listed entry of a key holds what a lookup of it gives, and a key
  // that a lookup does not find is not listed.
  const std::string alphabet = "[]=;Sk \t\n\r'ab\x1A"s;
  const std::string keys[] = {"k", "kk", "a", "b", "ab", "S", "[k", "k k", "'a'"};
  // A fixed seed makes every round, and so every failure, reproducible.
  std::mt19937 random(54321);
  for (int round = 0; round < 3000; ++round) {
    std::string contents = "[S]\n";
    // Contents after the "[S]\n" header are 0 to 39 random characters.
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) contents += alphabet[random() % alphabet.size()];
    const std::vector<ProfileEntry> listed = platform::profile::sectionEntries(contents, "S");
    for (const std::string& key : keys) {
      // sameName is the same name comparison lookups use, so the first listed entry found here is
      // the one findValue should agree with.
      const auto first = std::find_if(listed.begin(), listed.end(), [&](const ProfileEntry& e) {
        return platform::profile::sameName(e.key, key);
      });
      const std::optional<std::string> listedValue =
          first == listed.end() ? std::nullopt : std::optional<std::string>(first->value);
      // A key absent from the list must also be absent to a lookup, and a listed key must read as
      // its first listed value.
      EXPECT_EQ(listedValue, lookup(contents, "S", key)) << key << " in \"" << contents << '"';
    }
  }
}

TEST(ProfileReading, CopesWithHugeAndDamagedContents) {
  // A 8 MB line without a break, thousands of sections, NUL bytes.
  std::string contents = "[A]\nk=" + std::string(8 << 20, 'x');
  EXPECT_EQ(lookup(contents, "A", "k"), std::string(2047, 'x'));

  std::string many;
  // Each of the 20000 sections holds k set to its own number, so the last one, S19999, must still
  // be reached after all the earlier ones.
  for (int i = 0; i < 20000; ++i) many += "[S" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
  many += "\0\0\0[Last]\r\nk=found"s;
  EXPECT_EQ(lookup(many, "S19999", "k"), "19999");
  // The final line starts with NUL bytes. A section name carrying those bytes and the '[' does not
  // match it, and a section that was never written gives nullopt.
  EXPECT_EQ(lookup(many, "\0\0\0[Last"s, "k"), std::nullopt);
  EXPECT_EQ(lookup(many, "S20000", "k"), std::nullopt);
}

TEST(ProfileWriting, ChangesOnlyTheLinesConcerned) {
  struct Case {
    std::string before;
    const char* section;
    const char* key;
    std::string value;
    std::string after;
  };
  // Traced rules: an edited or added line always ends in CRLF, while untouched lines keep their
  // own ending. A new key goes right after the section's last entry, ahead of blank lines and
  // comments that precede the next header. A last line without a break first gets CRLF, so
  // "[A]\nj=0" becomes "[A]\nj=0\r\nk=v\r\n". A replaced entry takes the caller's spelling of the
  // key, so [a] K=1 written as k gives k=v. A missing section is appended at the end.
  const Case cases[] = {
      {"", "A", "k", "v", "[A]\r\nk=v\r\n"},
      {"[A]\r\nk=1\r\n", "A", "k", "2", "[A]\r\nk=2\r\n"},
      {"; top\n[A]\nj=0\n  K = 1 \n; c\n[B]\nk=9\n", "A", "k", "2", "; top\n[A]\nj=0\nk=2\r\n; c\n[B]\nk=9\n"},
      {"[A]\r\nj=0\r\n\r\n; about B\r\n[B]\r\n", "A", "k", "v", "[A]\r\nj=0\r\nk=v\r\n\r\n; about B\r\n[B]\r\n"},
      {"[A]\n[B]\n", "A", "k", "v", "[A]\nk=v\r\n[B]\n"},
      {"[A]\n;k=1\n", "A", "k", "v", "[A]\nk=v\r\n;k=1\n"},
      // A key's first entry is replaced also when it has no value: the value
      // written is the one read.
      {"[A]\nk\n", "A", "k", "v", "[A]\nk=v\r\n"},
      {"[A]\n K \nk=1\n", "A", "k", "v", "[A]\nk=v\r\nk=1\n"},
      {"[A]\nk=1\nk\n", "A", "k", "v", "[A]\nk=v\r\nk\n"},
      {"[A]\nj=0\nk", "A", "k", "v", "[A]\nj=0\nk=v\r\n"},
      {"[A]\nkk\n", "A", "k", "v", "[A]\nkk\nk=v\r\n"},
      {"[A]\nj=0", "A", "k", "v", "[A]\nj=0\r\nk=v\r\n"},
      {"[A]", "A", "k", "v", "[A]\r\nk=v\r\n"},
      {"[A]\nj=0", "B", "k", "v", "[A]\nj=0\r\n[B]\r\nk=v\r\n"},
      {"[A]\r\n", "B", "k", "v", "[A]\r\n[B]\r\nk=v\r\n"},
      {"[A]\rj=0\r[B]\r", "A", "k", "v", "[A]\rj=0\rk=v\r\n[B]\r"},
      {"[A]\nk=1\nk=2\n", "A", "k", "v", "[A]\nk=v\r\nk=2\n"},
      {"[a]\nK=1\n", "A", "k", "v", "[a]\nk=v\r\n"},
      // Writes go to the first occurrence of a section, the one that is read.
      {"[A]\nj=1\n[B]\n[A]\nk=1\n", "A", "k", "v", "[A]\nj=1\nk=v\r\n[B]\n[A]\nk=1\n"},
      {"[Option]\r\nMask=*.a\r\n[Other]\r\nx=1\r\n[Option]\r\nCase=1\r\n", "Option", "Case", "0",
       "[Option]\r\nMask=*.a\r\nCase=0\r\n[Other]\r\nx=1\r\n[Option]\r\nCase=1\r\n"},
      {"[A]\n[a]\nk=1\n", "A", "k", "v", "[A]\nk=v\r\n[a]\nk=1\n"},
      {"[A]\nk=1\n[A]\nk=2\n", "a", "K", "v", "[A]\nK=v\r\n[A]\nk=2\n"},
      // A '[' line without ']' belongs to the section above it.
      {"[A]\nj=1\n[B\n", "A", "k", "v", "[A]\nj=1\n[B\nk=v\r\n"},
      {"[A]\n[B", "B", "k", "v", "[A]\n[B\r\n[B]\r\nk=v\r\n"},
      {"[A]\n[B=1\nk=1\n", "A", "k", "v", "[A]\n[B=1\nk=v\r\n"},
      // Blanks: space, tab, VT, FF and 0x1A.
      {"\v[\fA\x1A]\n\x1A K \v=\f1\n", "A", "k", "v", "\v[\fA\x1A]\nk=v\r\n"},
      {"[A]\nj=1\n\x1A\n[B]\n", "A", "k", "v", "[A]\nj=1\nk=v\r\n\x1A\n[B]\n"},
      {"[A]\nj=1\n[B]\n[A]\nk=1\n", "A", "m", "v", "[A]\nj=1\nm=v\r\n[B]\n[A]\nk=1\n"},
      {"k=1\n", "A", "k", "v", "k=1\n[A]\r\nk=v\r\n"},
      {"[A]\nk=1\n", "A", "k", " spaced 'q' ", "[A]\nk= spaced 'q' \r\n"},
      {"[A]\nk=1\n", "A", "k", "", "[A]\nk=\r\n"},
      {"[A]\nk=1\n", "A", "k", "\xFF\xFF\xC0", "[A]\nk=\xFF\xFF\xC0\r\n"},
      // A line break would split the value: only its first line is written.
      {"[A]\nk=1\n", "A", "k", "one\r\n[B]\r\nx=two", "[A]\nk=one\r\n"},
      {"[A]\nk=1\n", "A", "k", "\nrest", "[A]\nk=\r\n"},
      {"[A]\nk=1\n", "A", "k", "a\0b"s, "[A]\nk=a\r\n"},
  };
  for (const auto& c : cases) {
    std::string contents = c.before;
    // setValue edits contents in place and returns true on success. The assert stops the test at
    // the first row it refuses, since the expected text would then be meaningless.
    ASSERT_TRUE(platform::profile::setValue(contents, c.section, c.key, c.value)) << c.before;
    EXPECT_EQ(contents, c.after) << '"' << c.before << '"';
  }
}

TEST(ProfileWriting, RefusesNamesThatCannotBeStored) {
  // Keys are refused when empty or when they hold '=', a line break or NUL, start with ';' or '[',
  // or have a blank at either end. Sections are refused when empty, when they hold ']' or a line
  // break, or when they have an edge blank. Each such name could not be read back as the same
  // name.
  const std::pair<const char*, std::string> names[] = {
      {"A", ""},
      {"A", "a=b"},
      {"A", "a\nb"},
      {"A", "a\rb"},
      {"A", " k"},
      {"A", "k "},
      {"A", ";k"},
      {"A", "[k"},
      {"A", "a\0b"s},
      {"", "k"},
      {"a]b", "k"},
      {"a\r\nb", "k"},
      {" A", "k"},
      {"A", "\vk"},
      {"A", "k\f"},
      {"A", "k\x1A"},
      {"\x1A"
       "A",
       "k"},
      {"A\t", "k"},
  };
  for (const auto& [section, key] : names) {
    std::string contents = "[A]\nk=1\n";
    EXPECT_FALSE(platform::profile::setValue(contents, section, key, "v")) << section << '/' << key;
    // A refused write must leave the contents byte for byte as they were.
    EXPECT_EQ(contents, "[A]\nk=1\n");
  }
}

TEST(ProfileWriting, RemovingASectionDropsEveryHeaderAndEntryOfIt) {
  struct Case {
    std::string before;
    std::string after;
  };
  // Comments and blank lines inside a removed section stay, as "; keep" and the FF-only line show.
  // Headers and entry lines, including bare keys like "bare" and '[' lines without ']', go. Every
  // copy of the section goes, whatever its letter case.
  const Case cases[] = {
      {"[A]\r\nk=1\r\n[B]\r\nk=2\r\n", "[B]\r\nk=2\r\n"},
      {"[A]\n; keep\nk=1\nbare\n\n[B]\n", "; keep\n\n[B]\n"},
      {"[a]\nk=1\n[B]\nj=2\n[A]\nk=3", "[B]\nj=2\n"},
      {"top=1\n[B]\nj=2\n", "top=1\n[B]\nj=2\n"},
      {"[B]\rj=2\r[A]\rk=1", "[B]\rj=2\r"},
      {"[A]\nk=1\n[B\nj=2\n[C]\n", "[C]\n"},  // '[B' is a line of A
      {"\v[ a \x1A]\nk=1\n\f\n[B]\n", "\f\n[B]\n"},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string contents = c.before;
    platform::profile::removeSection(contents, "A");
    EXPECT_EQ(contents, c.after) << '"' << c.before << '"';
  }
}

TEST(ProfileWriting, ReplacingASectionEqualsDeletingItAndWritingEachKey) {
  const std::vector<ProfileEntry> entries = {{"Count", "2"}, {"Item0", "x"}, {"Item1", " y "}};
  const std::string befores[] = {
      "",           "[L]\r\nCount=3\r\nItem0=a\r\nItem1=b\r\nItem2=c\r\n[O]\r\nk=1\r\n",
      "[O]\nk=1",   "[l]\nItem5=old\n; note\n[O]\r\n[L]\nCount=9\n",
      "[O]\rk=1\r", "[O]\n[L]\n[O\n[\vL ]\nItem0=stale\nItem2=stale\n",
  };
  for (const std::string& before : befores) {
    std::string oneStep = before;
    // The one-step form must produce exactly the stepwise text, which means the new section always
    // lands at the end of the file. The older copies are removed wherever they stood.
    ASSERT_TRUE(platform::profile::replaceSection(oneStep, "L", entries));
    std::string stepwise = before;
    platform::profile::removeSection(stepwise, "L");
    for (const auto& e : entries) ASSERT_TRUE(platform::profile::setValue(stepwise, "L", e.key, e.value));
    EXPECT_EQ(oneStep, stepwise) << '"' << before << '"';
    // " y " is written verbatim but reads back as "y", because reading trims blanks around a
    // value.
    EXPECT_EQ(platform::profile::sectionEntries(oneStep, "L"),
              (std::vector<ProfileEntry>{{"Count", "2"}, {"Item0", "x"}, {"Item1", "y"}}));
  }
}

TEST(ProfileWriting, WrittenValuesReadBackFromAnyContents) {
  // Contents made of the characters that give an INI file its structure.
  const std::string alphabet = "[]=;Sk \t\v\x1A\r\n'\"ab\0\xFF"s;
  std::mt19937 random(12345);
  for (int round = 0; round < 2000; ++round) {
    std::string contents;
    const int length = static_cast<int>(random() % 60);
    for (int i = 0; i < length; ++i) contents += alphabet[random() % alphabet.size()];
    const std::string before = contents;

    ASSERT_TRUE(platform::profile::setValue(contents, "S", "k", "v1")) << before;
    EXPECT_EQ(lookup(contents, "S", "k"), "v1") << '"' << before << '"';
    ASSERT_TRUE(platform::profile::setValue(contents, "S", "m", "v2")) << before;
    // Adding a second key must leave the first one readable. An insertion that split or shadowed
    // the k line would fail here.
    EXPECT_EQ(lookup(contents, "S", "k"), "v1") << '"' << before << '"';
    EXPECT_EQ(lookup(contents, "S", "m"), "v2") << '"' << before << '"';
    platform::profile::removeSection(contents, "S");
    // After removal no copy of S may yield any entry, whatever the random text had built around
    // it.
    EXPECT_TRUE(platform::profile::sectionEntries(contents, "S").empty()) << '"' << before << '"';
  }
}

// The file itself.

class ProfileFile : public ::testing::Test {
protected:
  // Every test gets a fresh temporary folder. path names a file there that does not exist until a
  // test writes it, and ini is bound to it.
  TempFolder folder;
  std::string path = folder.at("Parloven.ini");
  PrivateProfile ini{path};
};

TEST_F(ProfileFile, MissingFileGivesDefaultsAndIsCreatedOnWrite) {
  EXPECT_EQ(ini.readString("Option", "Mask", "*.*"), "*.*");
  // A missing file reads as empty, both for one key (the default is returned) and for a whole
  // section.
  EXPECT_TRUE(ini.readSection("Option").empty());
  ASSERT_TRUE(ini.writeString("Option", "Mask", "*.txt"));
  EXPECT_EQ(readFile(path), "[Option]\r\nMask=*.txt\r\n");
  EXPECT_EQ(ini.readString("Option", "Mask", "*.*"), "*.txt");
  // The folder holds only the profile afterwards, so writing leaves no temporary file behind.
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"Parloven.ini"});
}

TEST_F(ProfileFile, EveryReadGoesToTheFile) {
  writeFile(path, "[A]\nk=1\n");
  // Each read opens the file again. The rewritten value is seen at once, and once the file is
  // deleted the default comes back.
  EXPECT_EQ(ini.readString("A", "k", "d"), "1");
  writeFile(path, "[A]\nk=2\n");
  EXPECT_EQ(ini.readString("A", "k", "d"), "2");
  ::unlink(path.c_str());
  EXPECT_EQ(ini.readString("A", "k", "d"), "d");
}

TEST_F(ProfileFile, ReadOnlyFileIsNeverChanged) {
  const std::string old = "; mine\r\n[A]\r\nk=1\r\n";
  writeFile(path, old);
  // The file is made read-only while its folder stays writable. Every kind of change must then
  // fail, including one that would only append a new section.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_FALSE(ini.writeString("A", "k", "2"));
  EXPECT_FALSE(ini.writeString("B", "k", "2"));
  EXPECT_FALSE(ini.deleteSection("A"));
  EXPECT_FALSE(ini.replaceSection("A", {{"Count", "0"}}));
  EXPECT_EQ(readFile(path), old);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"Parloven.ini"});  // no temporary file left
}

TEST_F(ProfileFile, MissingFolderOrAPathThroughAFileCannotBeWritten) {
  // Folders missing along the path are not created. A path that runs through a regular file fails
  // both for writing and for reading, and the file in the way is left untouched.
  EXPECT_FALSE(PrivateProfile(folder.at("no/such/Parloven.ini")).writeString("A", "k", "v"));
  writeFile(folder.at("plain"), "x");
  EXPECT_FALSE(PrivateProfile(folder.at("plain/Parloven.ini")).writeString("A", "k", "v"));
  EXPECT_EQ(PrivateProfile(folder.at("plain/Parloven.ini")).readString("A", "k", "d"), "d");
  EXPECT_EQ(readFile(folder.at("plain")), "x");
}

TEST_F(ProfileFile, SectionOperationsWorkOnTheFile) {
  writeFile(path, "[L]\r\nCount=1\r\nItem0=a\r\n[Option]\r\nk=1\r\n");
  ASSERT_TRUE(ini.replaceSection("L", {{"Count", "0"}}));
  // replaceSection drops the old [L] with its Item0 and appends the new one after [Option], as the
  // in-memory equivalence test requires.
  EXPECT_EQ(readFile(path), "[Option]\r\nk=1\r\n[L]\r\nCount=0\r\n");
  ASSERT_TRUE(ini.deleteSection("L"));
  EXPECT_EQ(readFile(path), "[Option]\r\nk=1\r\n");
  EXPECT_EQ(ini.readSection("Option"), (std::vector<ProfileEntry>{{"k", "1"}}));
}

}  // namespace
