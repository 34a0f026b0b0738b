// Letter case folding at the edges of the ASCII letters: every capital from
// A to Z folds with its small letter, and the characters right next to the
// two ranges fold with nothing, the same way in masks, name look-ups and the
// sort order of a listing.

#include "platform/FolderListing.h"
#include "platform/NameFolding.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

struct FoldCase {
  char upper;
  char lower;
  bool alike;  // the two fold to the same character
};

const FoldCase kFoldCases[] = {
    {'A', 'a', true},  {'M', 'm', true}, {'Z', 'z', true}, {'@', '`', false},  // the neighbours below 'A' and 'a'
    {'[', '{', false},                                                         // the neighbours above 'Z' and 'z'
};

TEST(NameFolding, AsciiCapitalsFoldWithTheirSmallLettersInMasksLookUpsAndSorting) {
  for (const FoldCase& c : kFoldCases) {
    SCOPED_TRACE(std::string("'") + c.upper + "' and '" + c.lower + "'");
    const std::string upper(1, c.upper), lower(1, c.lower);

    EXPECT_EQ(foldedName(upper) == foldedName(lower), c.alike);
    EXPECT_EQ(matchesPattern(lower + "*.txt", upper + "2.TXT"), c.alike);
    EXPECT_EQ(compareNamesIgnoringCase(upper + "2.TXT", lower + "2.txt") == 0, c.alike);

    // Folded alike, the digit decides the order; otherwise the code points do.
    testsupport::TempFolder dir;
    dir.createFile(upper + "2.txt");
    dir.createFile(lower + "1.txt");
    const std::vector<std::string> sorted = c.alike ? std::vector<std::string>{lower + "1.txt", upper + "2.txt"}
                                                    : std::vector<std::string>{upper + "2.txt", lower + "1.txt"};
    EXPECT_EQ(listFiles(dir.path(), "*.*"), sorted);
  }
}

}  // namespace
}  // namespace platform
