#include "platform/FolderListing.h"
#include "platform/NameFolding.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct MatchCase {
  const char* pattern;
  std::string name;
  bool matches;
};

class MaskMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MaskMatch, MatchesAsExpected) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(matchesPattern(c.pattern, c.name), c.matches)
      << "pattern '" << c.pattern << "', name '" << c.name << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Wildcards, MaskMatch,
    ::testing::Values(
        // "*.*" is every name, dotted or not.
        MatchCase{"*.*", "a.txt", true}, MatchCase{"*.*", "Makefile", true}, MatchCase{"*.*", "b.tar.gz", true},
        MatchCase{"*.*", "trailing.", true},
        // '*' any run, also empty; '?' exactly one character.
        MatchCase{"*.txt", "a.txt", true}, MatchCase{"*.txt", ".txt", true},
        MatchCase{"*.txt", "a.txt.bak", false}, MatchCase{"*.txt", "atxt", false},
        MatchCase{"a*b*c", "abc", true}, MatchCase{"a*b*c", "aXbYbZc", true}, MatchCase{"a*b*c", "aXbYcZ", false},
        MatchCase{"?.txt", "a.txt", true}, MatchCase{"?.txt", ".txt", false}, MatchCase{"?.txt", "ab.txt", false},
        MatchCase{"a??", "abc", true}, MatchCase{"a??", "ab", false}, MatchCase{"*", "", true},
        MatchCase{"**", "x", true}, MatchCase{"*.t*", "b.tar.gz", true}, MatchCase{"*.t*", "a.md", false},
        // Nothing else is special: brackets, backslash-free escapes, plus signs.
        MatchCase{"[ab].txt", "a.txt", false}, MatchCase{"[ab].txt", "[ab].txt", true},
        MatchCase{"a+b", "a+b", true}, MatchCase{"a.c", "abc", false},
        // Wildcard characters inside a name are plain characters of the name.
        MatchCase{"a?c", "a*c", true}, MatchCase{"a*", "a?", true},
        // A trailing ".*" may also match nothing at all, like "*.*" does.
        MatchCase{"readme.*", "readme", true}, MatchCase{"readme.*", "readme.md", true},
        MatchCase{"readme.*", "readmeX", false}, MatchCase{"*.", "noext", false}, MatchCase{"*.", "dot.", true},
        // Case is ignored, for Latin and Cyrillic (Ё included) alike.
        MatchCase{"*.TXT", "a.txt", true}, MatchCase{"A.txt", "a.TXT", true},
        MatchCase{"привет*", "ПРИВЕТ мир.txt", true}, MatchCase{"*ёЖ*", "ЁЖИК", true},
        MatchCase{"Ёлка.txt", "ёЛКА.TXT", true}, MatchCase{"?ж.txt", "Ёж.txt", true},
        MatchCase{"файл.txt", "фаил.txt", false},
        // A path separator in a pattern matches nothing, even a name it would fit.
        MatchCase{"../*.txt", "a.txt", false}, MatchCase{"..\\*.txt", "a.txt", false},
        MatchCase{"*/*", "a", false}, MatchCase{"\\", "\\", false},
        // An empty pattern finds nothing.
        MatchCase{"", "", false}, MatchCase{"", "a", false}));

// Bytes that are not UTF-8 are characters of their own, equal only to
// themselves; '?' takes one of them.
INSTANTIATE_TEST_SUITE_P(
    InvalidUtf8, MaskMatch,
    ::testing::Values(
        MatchCase{"*", std::string("\xff\xfe.txt"), true}, MatchCase{"??.txt", std::string("\xff\xfe.txt"), true},
        MatchCase{"?.txt", std::string("\xff\xfe.txt"), false},
        MatchCase{"\xff*", std::string("\xff\xfe.txt"), true},
        MatchCase{"\xfe*", std::string("\xff\xfe.txt"), false},
        // A truncated Cyrillic letter is one stray byte, not a letter: no case folding.
        MatchCase{"?.txt", std::string("\xd0.txt"), true}, MatchCase{"\xd0.txt", std::string("\xd0.TXT"), true},
        // A stray byte never equals the character it would be in another code page.
        MatchCase{"\xc0.txt", std::string("\xd0\x90.txt"), false},
        MatchCase{"А.txt", std::string("\xc0.txt"), false},
        // Overlong encodings are not letters either.
        MatchCase{"/", std::string("\xc0\xaf"), false}, MatchCase{"??", std::string("\xc0\xaf"), true}));

// An exponential backtracking matcher would not finish these in a lifetime;
// the bounded one does them in a blink.
TEST(MaskMatch, ManyStarsOnALongName) {
  const std::string name(20000, 'a');
  EXPECT_FALSE(matchesPattern("*a*a*a*a*a*a*a*a*a*a*a*a*b", name));
  EXPECT_TRUE(matchesPattern("*a*a*a*a*a*a*a*a*a*a*a*a*", name));
  EXPECT_TRUE(matchesPattern("*a*a*a*a*a*a*a*a*a*a*a*a*", name + "b"));
  EXPECT_FALSE(matchesPattern("*a*a*a*a*a*a*a*a*a*a*a*a*?b", name));
}

TEST(NameCompare, IgnoresCaseAcrossScripts) {
  EXPECT_EQ(compareNamesIgnoringCase("WIN.INI", "win.ini"), 0);
  EXPECT_EQ(compareNamesIgnoringCase("ЁЛКА", "ёлка"), 0);
  EXPECT_NE(compareNamesIgnoringCase("Straße", "STRASSE"), 0);  // one character is not two
  EXPECT_LT(compareNamesIgnoringCase("a.txt", "B.txt"), 0);
  EXPECT_GT(compareNamesIgnoringCase("b", "A"), 0);
  EXPECT_LT(compareNamesIgnoringCase("abc", "ABCD"), 0);
  EXPECT_GT(compareNamesIgnoringCase("Яблоко", "юла"), 0);  // я after ю, whatever the case
  EXPECT_NE(compareNamesIgnoringCase(std::string("\xff"), std::string("\xfe")), 0);
}

}  // namespace
}  // namespace platform
