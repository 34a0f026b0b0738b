// The texts of the main window: the title and the count, what the error
// display shows, and the rules of the text fields.

#include "engine/Errors.h"
#include "platform/IoError.h"
#include "window/ErrorText.h"
#include "window/FieldText.h"
#include "window/Texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>

namespace window {
namespace {

TEST(Texts, TitleAndCount) {
  EXPECT_EQ(kTitle, "Parloven  ver 1.4");
  EXPECT_EQ(countText(0), "Всего 0 файла(ов)");
  EXPECT_EQ(countText(12345), "Всего 12345 файла(ов)");
}

TEST(ErrorText, AddsPeriodOnlyAfterBytesAboveThePeriod) {
  const struct {
    std::string message;
    std::string shown;
  } cases[] = {
      {"Cannot open file /tmp/a.txt", "Cannot open file /tmp/a.txt."},  // letter
      {"I/O error 7", "I/O error 7."},                                  // digit
      {"Cannot open file /tmp/dir/", "Cannot open file /tmp/dir/."},    // '/' is 0x2F
      {"Stream write error.", "Stream write error."},                   // the period itself
      {"Something failed!", "Something failed!"},                       // 0x21
      {"ends in a comma,", "ends in a comma,"},                         // 0x2C
      {"ends in a dash-", "ends in a dash-"},                           // 0x2D
      {"ends in a space ", "ends in a space "},
      {"", ""},
      {"Cannot open file \xCF\xE0\xEF\xEA\xE0", "Cannot open file \xCF\xE0\xEF\xEA\xE0."},  // byte 0xE0, unsigned
      {"\xFF", "\xFF."},
  };
  for (const auto& c : cases) EXPECT_EQ(errorDisplayText(c.message), c.shown) << c.message;
}

TEST(ErrorText, EveryKindOfErrorShowsItsText) {
  const struct {
    const char* what;
    std::exception_ptr error;
    std::string shown;
  } cases[] = {
      {"an input/output error", std::make_exception_ptr(platform::IoError(ENOENT)), "File not found."},
      {"a job error", std::make_exception_ptr(engine::FileCreateError("/tmp/x.txt")),
       "Cannot create file /tmp/x.txt."},
      {"the engine out of memory", std::make_exception_ptr(engine::OutOfMemoryError()), "Out of memory."},
      {"an allocation that failed", std::make_exception_ptr(std::bad_alloc()), "Out of memory."},
      {"something that is no std::exception", std::make_exception_ptr(42), "Unknown error."},
  };
  for (const auto& c : cases) EXPECT_EQ(errorBoxText(c.error), c.shown) << c.what;
}

TEST(ErrorText, MessageBytesAreReadAsUtf8OrElseAsWindows1251) {
  const struct {
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"Cannot open file /tmp/\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0",
       "Cannot open file /tmp/Папка."},                                                // UTF-8
      {"Cannot open file /tmp/\xCF\xE0\xEF\xEA\xE0", "Cannot open file /tmp/Папка."},  // Windows-1251
      {"Cannot open file /tmp/\xC0\xAF", "Cannot open file /tmp/АЇ."},  // an overlong '/': no UTF-8
      {"plain ASCII", "plain ASCII."},
  };
  for (const auto& c : cases) EXPECT_EQ(errorBoxText(c.bytes), c.shown) << c.bytes;
}

TEST(FieldText, AFieldTakesTheCodePagesCharactersAndNothingElse) {
  const struct {
    const char* what;
    char32_t c;
    bool taken;
  } cases[] = {
      {"a Latin letter", U'a', true},
      {"a Cyrillic letter", U'ж', true},
      {"the euro sign", U'€', true},
      {"a no-break space", U'\u00A0', true},
      {"the code page's undefined byte 0x98", U'\u0098', true},
      {"a tab", U'\t', true},
      {"NUL", U'\0', false},
      {"an arrow", U'\u2192', false},
      {"a Chinese letter", U'\u6F22', false},
      {"an emoji", U'\U0001F600', false},
      {"a Latin letter with an accent", U'\u00E9', false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fieldTakes(c.c), c.taken) << c.what;
    if (c.c <= 0xFFFF) {
      EXPECT_EQ(fieldTakes(std::u16string(u"ab") + char16_t(c.c)), c.taken) << c.what;
    }
  }
  EXPECT_TRUE(fieldTakes(u""));
  EXPECT_FALSE(fieldTakes(u"a\xD83D\xDE00"));  // a surrogate pair: a character beyond the code page
  EXPECT_FALSE(fieldTakes(u"a\xD800"));        // a lone surrogate
}

// An edit of "previous" with selected characters from selFrom, selLength on,
// made by putting inserted at the selection; the text the mask field keeps.
std::u16string edited(const std::u16string& previous, std::size_t selFrom, std::size_t selLength,
                      const std::u16string& inserted, const InsertionLimit& limit) {
  std::u16string text = previous;
  text.replace(selFrom, selLength, inserted);
  std::size_t cursor = selFrom + inserted.size();
  const std::size_t excess = limit.excess(text, cursor);
  text.erase(cursor - excess, excess);
  return text;
}

TEST(FieldText, AnInsertionIntoTheMaskIsCutToEightCharacters) {
  const struct {
    const char16_t* start;
    std::size_t selFrom, selLength;
    const char16_t* inserted;
    const char16_t* expected;
  } cases[] = {
      {u"*.txt", 2, 3, u"abcdefghij", u"*.abcdef"},          // the selection makes room
      {u"*.txt", 5, 0, u"abcdefghij", u"*.txtabc"},          // no selection
      {u"*.t*;*.*", 0, 8, u"*.md", u"*.md"},                 // the whole text replaced
      {u"12345678", 3, 2, u"abcd", u"123ab678"},             // as much as the selection freed
      {u"*.txt;*.md;*.csv", 2, 3, u"ab", u"*.;*.md;*.csv"},  // longer than 8 already: nothing added
      {u"*.txt;*.md;*.csv", 0, 12, u"abcdefghij", u"abcd.csv"},
      {u"", 0, 0, u"*.abcdefghij", u"*.abcdef"},
      {u"*.tx", 4, 0, u"t", u"*.txt"},  // room enough: all of it
  };
  for (const auto& c : cases) {
    InsertionLimit limit(8);
    limit.remember(c.start, c.selLength);
    EXPECT_EQ(edited(c.start, c.selFrom, c.selLength, c.inserted, limit), std::u16string(c.expected));
  }
}

TEST(FieldText, DeletionsUndoAndProgramTextsAreTakenWhole) {
  InsertionLimit limit(8);
  // A deletion is no insertion.
  limit.remember(u"*.txt;*.md;*.csv", 0);
  EXPECT_EQ(limit.excess(u"*.txt;*.md;*.cs", 15), 0u);
  // Undoing that deletion puts the character back right before the cursor,
  // as typing it would: only set aside does it come back whole.
  limit.remember(u"*.txt;*.md;*.cs", 0);
  EXPECT_EQ(limit.excess(u"*.txt;*.md;*.csv", 16), 1u);
  limit.setAside(true);
  EXPECT_EQ(limit.excess(u"*.txt;*.md;*.csv", 16), 0u);
  limit.setAside(false);
  // A change that is no insertion at the cursor (a text replaced anywhere).
  limit.remember(u"abc", 0);
  EXPECT_EQ(limit.excess(u"xbcdefghijk", 11), 0u);
}

TEST(FieldText, TheFirstLineOfAMemoStopsAtTheFirstBreakAndAt4096Characters) {
  const struct {
    std::string memo;
    std::string line;
  } cases[] = {
      {"", ""},
      {"first\r\nsecond", "first"},
      {"first\rsecond", "first"},
      {"first\nsecond", "first"},
      {"\r\nsecond", ""},
      {std::string(5000, 'x') + "\r\ny", std::string(4096, 'x')},
      {std::string(4096, 'x'), std::string(4096, 'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(firstLine(c.memo), c.line) << c.memo.substr(0, 20);
}

TEST(FieldText, EveryLineBreakOfAMemoTextBecomesCrLf) {
  const struct {
    std::string text;
    std::string memo;
  } cases[] = {
      {"a\rb", "a\r\nb"},
      {"a\nb", "a\r\nb"},
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\n\rb", "a\r\n\r\nb"},
      {"\r", "\r\n"},
      {"\xA0\r\n\xA0", "\xA0\r\n\xA0"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(crLfText(c.text), c.memo) << c.text;
}

}  // namespace
}  // namespace window
