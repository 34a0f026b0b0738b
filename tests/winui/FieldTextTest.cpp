// The five text fields against their Windows-1251 bytes, through Windows'
// own messages: every byte comes back exactly whichever way it came in; a
// character the code page lacks never gets in, and beeps; the mask takes
// eight typed or pasted characters.

#include "WinuiTestSupport.h"
#include "tests/support/Hex.h"

#include "winui/WinText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using window::ControlId;
using namespace winuitest;
using testsupport::hex;

void setClipboard(const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  auto* units = static_cast<wchar_t*>(GlobalLock(memory));
  std::copy(text.c_str(), text.c_str() + text.size() + 1, units);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// Typed: one WM_CHAR per UTF-16 unit, as the keyboard's layout sends them.
void typeText(HWND field, const std::wstring& text) {
  SetFocus(field);
  for (const wchar_t unit : text) PostMessageW(field, WM_CHAR, unit, 1);
  pump();
}

void pasteText(HWND field, const std::wstring& text) {
  setClipboard(text);
  SetFocus(field);
  SendMessageW(field, WM_PASTE, 0, 0);
}

class FieldText : public ::testing::Test, public WindowFixture {
protected:
  FieldText() { w().presenter().setFolder(folder.path()); }

  struct Field {
    const char* name;
    ControlId id;
    std::function<std::string()> bytes;  // as the run and the settings get the text
    std::function<void(const std::string&)> set;
    bool memo;
  };
  std::vector<Field> fields() {
    auto& p = w().presenter();
    return {
        {"Edit_Find", ControlId::Edit_Find, [&p] { return p.editFindText(); },
         [&p](const std::string& t) { p.setEditFindText(t); }, false},
        {"Edit_Replace", ControlId::Edit_Replace, [&p] { return p.editReplaceText(); },
         [&p](const std::string& t) { p.setEditReplaceText(t); }, false},
        {"Memo_Find", ControlId::Memo_Find, [&p] { return p.memoFindText(); },
         [&p](const std::string& t) { p.setMemoFindText(t); }, true},
        {"Memo_Replace", ControlId::Memo_Replace, [&p] { return p.memoReplaceText(); },
         [&p](const std::string& t) { p.setMemoReplaceText(t); }, true},
        {"Edit_Mask", ControlId::Edit_Mask, [&p] { return p.maskText(); },
         [&p](const std::string& t) { p.setMaskText(t); }, false},
    };
  }
  testsupport::TempFolder folder;
};

// Every byte but NUL and the line breaks, between two letters so that no
// rule about a text's ends applies; typed, only those a keyboard types
// (no control character: not 0x01-0x1F, 0x7F, nor 0x98, U+0098).
std::string everyByte(bool typeable) {
  std::string text = "a";
  for (int byte = 1; byte < 256; ++byte) {
    if (byte == '\r' || byte == '\n') continue;  // ends a line: see MemoLineBreaksBecomeCrLf
    if (typeable && (byte < 0x20 || byte == 0x7F || byte == 0x98)) continue;
    text.push_back(static_cast<char>(byte));
  }
  return text + "b";
}

// The bytes where two texts part, for a readable failure.
std::string firstDifference(const std::string& got, const std::string& want) {
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  if (at == got.size() && at == want.size()) return "same";
  return "first different at " + std::to_string(at) + ": " +
         (at < want.size() ? hex(static_cast<unsigned char>(want[at])) : std::string("(end)"));
}

TEST_F(FieldText, EveryByteComesBackFromEveryWayIn) {
  RecordedSeams seams;
  const std::string all = everyByte(false);
  const std::string typeable = everyByte(true);
  for (const Field& f : fields()) {
    // The mask takes eight typed or pasted characters: its bytes go in
    // eight at a time.
    const std::size_t piece = f.id == ControlId::Edit_Mask ? window::kMaskMaxTyped : all.size();
    for (const std::string* text : {&typeable, &all}) {
      for (std::size_t at = 0; at < text->size(); at += piece) {
        const std::string part = text->substr(at, piece);
        f.set("");
        if (text == &typeable)
          typeText(c(f.id), winui::wideFromCp1251(part));
        else
          pasteText(c(f.id), winui::wideFromCp1251(part));
        EXPECT_EQ(f.bytes(), part) << f.name << (text == &typeable ? ", typed, " : ", pasted, ")
                                   << firstDifference(f.bytes(), part);
      }
    }
    f.set(all);
    EXPECT_EQ(f.bytes(), all) << f.name << ", set, " << firstDifference(f.bytes(), all);
  }
  // The mode switch, both ways.
  auto& p = w().presenter();
  p.setEditFindText(all);
  p.setEditReplaceText(all);
  p.setMultilineChecked(true);
  EXPECT_EQ(p.memoFindText(), all) << "ticked";
  EXPECT_EQ(p.memoReplaceText(), all) << "ticked";
  p.setEditFindText("");
  p.setMemoFindText(all + "\r\nsecond");
  p.setMultilineChecked(false);
  EXPECT_EQ(p.editFindText(), all) << "unticked";
  // A settings save and load.
  for (const Field& f : fields()) f.set(all);
  p.settingsFile().save(p.currentSettings());
  for (const Field& f : fields()) f.set("");
  p.applySettings(p.settingsFile().load());
  for (const Field& f : fields())
    EXPECT_EQ(f.bytes(), f.memo ? all + "\r\n" : all) << f.name << ", saved and loaded";
  EXPECT_EQ(seams.beeps, 0);
  EXPECT_TRUE(seams.boxes.empty());
}

TEST_F(FieldText, MemoLineBreaksBecomeCrLfAndTheNoBreakSpaceStays) {
  const std::pair<std::wstring, std::string> cases[] = {{L"a\rb", "a\r\nb"},
                                                        {L"a\nb", "a\r\nb"},
                                                        {L"a\r\nb\r\n", "a\r\nb\r\n"},
                                                        {L"\u00A0\r\n\u00A0", "\xA0\r\n\xA0"}};
  for (const auto& [in, out] : cases) {
    w().presenter().setMemoReplaceText("");
    pasteText(c(ControlId::Memo_Replace), in);
    EXPECT_EQ(w().presenter().memoReplaceText(), out);
  }
  // Enter in a memo starts a line; in a one-line field it types nothing.
  w().presenter().setMultilineChecked(true);
  w().presenter().setMemoFindText("");
  typeText(c(ControlId::Memo_Find), L"ab\rcd");
  EXPECT_EQ(w().presenter().memoFindText(), "ab\r\ncd");
  w().presenter().setMultilineChecked(false);
  typeText(c(ControlId::Edit_Replace), L"ab\rcd\x1b\t");
  EXPECT_EQ(w().presenter().editReplaceText(), "abcd");
}

// Characters the code page lacks: an arrow, a Chinese letter, an emoji (two
// UTF-16 units), a Latin letter with an accent.
const std::wstring kForeign[] = {L"\u2192", L"\u6F22", L"\U0001F600", L"\u00E9"};

TEST_F(FieldText, ACharacterTheCodePageLacksNeverGetsInAndBeepsOnce) {
  RecordedSeams seams;
  const std::pair<const char*, std::function<void(HWND, const std::wstring&)>> ways[] = {
      {"typed", [](HWND f, const std::wstring& t) { typeText(f, t); }},
      {"pasted", [](HWND f, const std::wstring& t) { pasteText(f, L"x" + t + L"y"); }},
      {"put in by another program",
       [](HWND f, const std::wstring& t) {
         SendMessageW(f, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(t.c_str()));
       }},
      {"set by another program",
       [](HWND f, const std::wstring& t) {
         SendMessageW(f, WM_SETTEXT, 0, reinterpret_cast<LPARAM>((L"x" + t).c_str()));
       }},
      {"sent by an input method",
       [](HWND f, const std::wstring& t) {
         for (wchar_t unit : t) SendMessageW(f, WM_IME_CHAR, unit, 1);
       }},
  };
  for (const Field& f : fields()) {
    for (const auto& [way, enter] : ways) {
      for (const std::wstring& foreign : kForeign) {
        f.set("keep");
        const int before = seams.beeps;
        enter(c(f.id), foreign);
        EXPECT_EQ(f.bytes(), "keep") << f.name << ", " << way;
        EXPECT_EQ(winui::windowText(c(f.id)).find(L'?'), std::wstring::npos) << f.name << ", " << way;
        EXPECT_EQ(seams.beeps, before + 1) << f.name << ", " << way;
      }
    }
  }
  EXPECT_TRUE(seams.boxes.empty());
}

TEST_F(FieldText, TheMaskTakesEightTypedOrPastedCharactersButKeepsALongerProgramText) {
  HWND mask = c(ControlId::Edit_Mask);
  const auto text = [&] { return winui::windowText(mask); };
  w().presenter().setMaskText("");
  typeText(mask, L"*.abcdefghij");
  EXPECT_EQ(text(), L"*.abcdef");

  w().presenter().setMaskText("");
  pasteText(mask, L"*.t*;*.*;*.md");
  EXPECT_EQ(text(), L"*.t*;*.*");

  w().presenter().setMaskText("*.txt;*.md;*.csv");
  EXPECT_EQ(text(), L"*.txt;*.md;*.csv");
  // Shortened by the user, it takes nothing more while 8 or longer.
  SendMessageW(mask, EM_SETSEL, 16, 16);
  PostMessageW(mask, WM_CHAR, VK_BACK, 1);
  pump();
  EXPECT_EQ(text(), L"*.txt;*.md;*.cs");
  typeText(mask, L"vx");
  EXPECT_EQ(text(), L"*.txt;*.md;*.cs");

  // A typed letter replacing a selection is one of the eight.
  w().presenter().setMaskText("*.abcdefghij");
  SendMessageW(mask, EM_SETSEL, 2, 12);
  typeText(mask, L"t");
  EXPECT_EQ(text(), L"*.t");
  typeText(mask, L"xt;*.mdzz");
  EXPECT_EQ(text(), L"*.txt;*.");
  // The file list follows what the mask holds.
  EXPECT_EQ(w().presenter().listedMask(), "*.txt;*.");
}

}  // namespace
