#include "platform/FolderListing.h"
#include "platform/NameFolding.h"
#include "platform/SystemPath.h"
#include "platform/WideText.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <windows.h>

namespace platform {
namespace {

bool systemTakesForOne(wchar_t a, wchar_t b) { return CompareStringOrdinal(&a, 1, &b, 1, TRUE) == CSTR_EQUAL; }

// The unit's capital or small form as user32 gives it, a second account of
// the system's case mapping.
wchar_t charUpper(wchar_t c) {
  wchar_t one[1] = {c};
  CharUpperBuffW(one, 1);
  return one[0];
}

wchar_t charLower(wchar_t c) {
  wchar_t one[1] = {c};
  CharLowerBuffW(one, 1);
  return one[0];
}

// Every unit of the Basic Multilingual Plane folds to a unit the system
// takes for the same name, as do its capital and small forms; and two units
// fold alike only when the system takes them for one: the folding is the
// system's, unit for unit. (CompareStringOrdinal, ignoring case, compares as
// file names are compared.)
TEST(NameFolding, FoldsEveryUnitAsTheSystemComparesFileNames) {
  ASSERT_TRUE(fullCaseFoldingAvailable());
  std::map<char32_t, wchar_t> firstWithFold;
  for (char32_t u = 0; u < 0x10000; ++u) {
    if (u >= 0xD800 && u <= 0xDFFF) continue;
    const auto unit = static_cast<wchar_t>(u);
    const char32_t folded = foldCharacter(u);
    ASSERT_LT(folded, 0x10000u) << std::hex << unsigned(u);
    ASSERT_TRUE(systemTakesForOne(unit, static_cast<wchar_t>(folded))) << std::hex << unsigned(u);
    for (const wchar_t other : {charUpper(unit), charLower(unit)}) {
      if (systemTakesForOne(unit, other)) {
        ASSERT_EQ(foldCharacter(other), folded) << std::hex << unsigned(u) << " and " << unsigned(other);
      }
    }
    const auto [first, isNew] = firstWithFold.emplace(folded, unit);
    if (!isNew) {
      ASSERT_TRUE(systemTakesForOne(first->second, unit))
          << std::hex << unsigned(first->second) << " and " << unsigned(u) << " fold alike";
    }
  }
}

// Names fold character by character as foldCharacter folds each, the
// system's table: ASCII, which foldedName folds without asking the table,
// included.
TEST(NameFolding, NamesFoldAsTheirCharactersDo) {
  for (char32_t u = 1; u < 0x800; ++u) {
    const std::string utf8 = fromWide(std::wstring(1, static_cast<wchar_t>(u)));
    ASSERT_EQ(foldedName(utf8), std::u32string(1, foldCharacter(u))) << std::hex << unsigned(u);
  }
}

// Letters fold to their small forms where they have one, so that names sort
// by their small letters (ё right after е, as the listing's order wants).
TEST(NameFolding, LettersFoldToTheirSmallForms) {
  const struct {
    const char* name;
    const char* folded;
  } cases[] = {
      {"Z", "z"},
      {"WIN.INI", "win.ini"},
      {"\xD0\xAF\xD0\x81\xD0\x96", "\xD1\x8F\xD1\x91\xD0\xB6"},  // ЯЁЖ
      {"\xCE\xA3\xCE\x91", "\xCF\x83\xCE\xB1"},                  // ΣΑ
      {"_x", "_x"},
  };
  for (const auto& c : cases) EXPECT_EQ(foldedName(c.name), foldedName(c.folded)) << c.name;
  EXPECT_EQ(foldCharacter(U'Z'), U'z');
  EXPECT_EQ(foldCharacter(U'\u0401'), U'\u0451');
  EXPECT_LT(compareNamesIgnoringCase("_x", "A"), 0);  // '_' before the letters, as on Linux
}

// Past U+FFFF a character is two units, which Windows compares as they are:
// Deseret capital and small letter are two names.
TEST(NameFolding, CharactersPastTheBasicPlaneFoldToThemselves) {
  EXPECT_EQ(foldCharacter(0x10400), 0x10400u);
  EXPECT_EQ(foldCharacter(0x10428), 0x10428u);
  EXPECT_NE(compareNamesIgnoringCase("\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"), 0);
}

// The file system itself agrees: a file is found by every name that folds
// like its own, and by no other.
TEST(NameFolding, TheFileSystemFindsAFileByTheNamesThatFoldLikeItsName) {
  testsupport::TempFolder dir;
  dir.createFile("\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0 Zz.txt");  // Ёлка Zz.txt
  const struct {
    const char* name;
    bool same;
  } cases[] = {
      {"\xD1\x91\xD0\x9B\xD0\x9A\xD0\x90 zZ.TXT", true},   // ёЛКА zZ.TXT
      {"\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0 ZZ.txt", true},   // Ёлка ZZ.txt
      {"\xD0\x95\xD0\xBB\xD0\xBA\xD0\xB0 Zz.txt", false},  // Елка Zz.txt: Е is not Ё
      {"\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0 Zs.txt", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetFileAttributesW(systemPath(dir.at(c.name)).c_str()) != INVALID_FILE_ATTRIBUTES, c.same)
        << c.name;
    EXPECT_EQ(compareNamesIgnoringCase(c.name, "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0 Zz.txt") == 0, c.same) << c.name;
  }
}

}  // namespace
}  // namespace platform
