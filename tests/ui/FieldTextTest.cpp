// The five text fields of the main window (find, replace, both memos, the
// mask) against their Windows-1251 bytes: every byte comes back exactly,
// whichever way it came in; a character the code page lacks never gets in.

#include "UiTestSupport.h"
#include "tests/support/Files.h"
#include "tests/support/Hex.h"
#include "tests/support/TempFolder.h"

#include "ui/Beep.h"
#include "ui/LimitedLineEdit.h"
#include "ui/Memo.h"
#include "ui/WidgetText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace {

using testsupport::hex;
using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;
using uitest::RecordingBoxes;

// Counts the beeps instead of sounding them, for its lifetime.
struct BeepCounter {
  // setBeep returns the hook it replaces; keeping it lets the destructor put it back, so beeps are
  // counted only while this object lives.
  BeepCounter() : previous(ui::setBeep([this] { ++count; })) {}
  ~BeepCounter() { ui::setBeep(previous); }
  int count = 0;
  std::function<void()> previous;
};

// One key per character, carrying the character as its text, as a keyboard
// layout delivers it (QTest::keyClicks only knows Latin-1).
void typeText(QWidget* field, const QString& text) {
  // toUcs4 splits the text into code points, so a character outside 16 bits, such as the emoji in
  // kForeign, goes in as one key whose text holds both UTF-16 units, not as two halves.
  for (const char32_t c : text.toUcs4())
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
}

void pasteText(QWidget* field, const QString& text) {
  // The text goes through the system clipboard and the widget's own paste, so the field's paste
  // path and its checks run, not a plain setText.
  QGuiApplication::clipboard()->setText(text);
  if (auto* edit = qobject_cast<QLineEdit*>(field))
    edit->paste();
  else
    qobject_cast<ui::Memo*>(field)->paste();
}

// Drops text at the field's top left corner; returns whether the drop was taken.
bool dropText(QWidget* field, const QString& text) {
  QWidget* target = field;
  // A Memo takes drops on its viewport, as a scroll area does, so the events are sent there; a
  // line edit takes them itself.
  if (auto* memo = qobject_cast<ui::Memo*>(field)) target = memo->viewport();
  QMimeData mime;
  mime.setText(text);
  const QPointF at(2, 2);
  // A drag enter is sent before the drop, as a real drag does, so the widget sees the same order
  // of events.
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  // A move is asked for; a refusing widget either leaves the drop unaccepted or sets the action to
  // IgnoreAction, and the return value checks both.
  drop.setDropAction(Qt::MoveAction);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
}

void commitText(QWidget* field, const QString& text) {
  // A commit string with no preedit text is the final text an input method hands over, such as a
  // composed character.
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(field, &event);
}

class FieldText : public ::testing::Test, public uitest::WindowFixture {
protected:
  FieldText() {
    // Each test of this fixture starts with the window on its own temporary folder, so runs touch
    // only files the test creates there.
    w().presenter().setFolder(folder.path());
    w().show();
  }

  struct Field {
    const char* name;
    QWidget* widget;
    std::function<std::string()> bytes;  // the text as the run and the settings get it
    // set puts bytes in through the presenter, the way the settings load does, not through the
    // widget.
    std::function<void(const std::string&)> set;
    // Marks the two multi-line fields; after a settings save and load their text comes back with a
    // trailing CR LF, which the checks allow for.
    bool memo;
  };

  // Built anew on each call, so each lambda captures this fixture and reads the current widgets.
  std::vector<Field> fields() {
    return {
        {"Edit_Find", w().Edit_Find, [this] { return w().presenter().editFindText(); },
         [this](const std::string& t) { w().presenter().setEditFindText(t); }, false},
        {"Edit_Replace", w().Edit_Replace, [this] { return w().presenter().editReplaceText(); },
         [this](const std::string& t) { w().presenter().setEditReplaceText(t); }, false},
        {"Memo_Find", w().Memo_Find, [this] { return w().presenter().memoFindText(); },
         [this](const std::string& t) { w().presenter().setMemoFindText(t); }, true},
        {"Memo_Replace", w().Memo_Replace, [this] { return w().presenter().memoReplaceText(); },
         [this](const std::string& t) { w().presenter().setMemoReplaceText(t); }, true},
        {"Edit_Mask", w().Edit_Mask, [this] { return w().presenter().maskText(); },
         [this](const std::string& t) { w().presenter().setMaskText(t); }, false},
    };
  }

  TempFolder folder;
};

// The byte between two letters, so no rule about a value's ends applies.
std::string around(int byte) { return std::string("a") + static_cast<char>(byte) + "b"; }

// CR and LF are left out of the byte loops because in a memo they end a line and come back as CR
// LF, not as themselves.
bool isLineBreak(int byte) { return byte == '\r' || byte == '\n'; }

TEST_F(FieldText, EveryByteComesBackFromEveryWayIn) {
  BeepCounter beeps;
  RecordingBoxes boxes;
  using Way = std::function<void(QWidget*, const QString&)>;
  const std::pair<const char*, Way> ways[] = {
      {"typed", [](QWidget* f, const QString& t) { typeText(f, t); }},
      {"pasted", [](QWidget* f, const QString& t) { pasteText(f, t); }},
      {"dropped", [](QWidget* f, const QString& t) { dropText(f, t); }},
      {"committed by an input method", [](QWidget* f, const QString& t) { commitText(f, t); }},
  };
  // Byte 0 is skipped because a field takes in no NUL; AFieldTakesInNoNul checks that.
  for (int byte = 1; byte < 256; ++byte) {
    if (isLineBreak(byte)) continue;  // ends a line: see MemoLineBreaksAreKept
    const std::string text = around(byte);
    // fromCp1251 gives the character for the byte; the test enters that character and expects the
    // same single byte back through bytes().
    const QString shown = ui::fromCp1251(text);
    // No keyboard types a control character.
    const bool typeable = shown.at(1).category() != QChar::Other_Control;
    for (const Field& f : fields()) {
      for (const auto& [way, enter] : ways) {
        // Only typing is skipped for a control character; pasting, dropping and committing must
        // still carry it.
        if (!typeable && std::string(way) == "typed") continue;
        // Emptied first so each way enters into an empty field and the read-back is exactly the
        // three-byte text.
        f.set("");
        f.widget->setFocus();
        enter(f.widget, shown);
        EXPECT_EQ(f.bytes(), text) << f.name << ", " << way << ", " << hex(byte);
      }
      // Set the way the settings set it.
      f.set(text);
      EXPECT_EQ(f.bytes(), text) << f.name << ", set, " << hex(byte);
    }

    // The mode switch, both ways.
    w().presenter().setEditFindText(text);
    w().presenter().setEditReplaceText(text);
    w().CBox_Multiline->setChecked(true);
    EXPECT_EQ(w().presenter().memoFindText(), text) << "ticked, " << hex(byte);
    EXPECT_EQ(w().presenter().memoReplaceText(), text) << "ticked, " << hex(byte);
    w().presenter().setEditFindText("");
    w().presenter().setEditReplaceText("");
    // A second line in the find memo means unticking must take only the first line and still keep
    // the byte unchanged.
    w().presenter().setMemoFindText(text + "\r\nsecond");
    w().presenter().setMemoReplaceText(text);
    w().CBox_Multiline->setChecked(false);
    EXPECT_EQ(w().presenter().editFindText(), text) << "unticked, " << hex(byte);
    EXPECT_EQ(w().presenter().editReplaceText(), text) << "unticked, " << hex(byte);

    // A settings save and load.
    for (const Field& f : fields()) f.set(text);
    // Written and read back through the presenter's settings file with every field cleared in
    // between, so only what was saved can come back.
    w().presenter().settingsFile().save(w().presenter().currentSettings());
    for (const Field& f : fields()) f.set("");
    w().presenter().applySettings(w().presenter().settingsFile().load());
    // The memos come back with a trailing CR LF after a load; the one-line fields come back
    // exactly as set.
    for (const Field& f : fields())
      EXPECT_EQ(f.bytes(), f.memo ? text + "\r\n" : text) << f.name << ", saved and loaded, " << hex(byte);
  }
  // For all 253 bytes, five fields and every way in, no beep and no error box may come up.
  EXPECT_EQ(beeps.count, 0);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(FieldText, EveryByteComesBackFromASettingsFileWrittenByHand) {
  RecordingBoxes boxes;
  for (int byte = 1; byte < 256; ++byte) {
    if (isLineBreak(byte)) continue;
    const std::string text = around(byte);
    // Written by hand with CR LF line ends; each memo is stored as a counted list of items, and
    // each item becomes one memo line ending in CR LF, two lines for the find memo here.
    writeFile(settingsPath, "[Option]\r\nMask=" + text + "\r\nFinSinText=" + text + "\r\nRepSinText=" + text +
                                "\r\n[FinMulText]\r\nCount=2\r\nItem0=" + text + "\r\nItem1=" + text +
                                "\r\n[RepMulText]\r\nCount=1\r\nItem0=" + text + "\r\n");
    // A fresh window is built from that file for each byte, so it holds only what its constructor
    // loaded.
    TForm1 form(settingsPath);
    EXPECT_EQ(form.presenter().maskText(), text) << hex(byte);
    EXPECT_EQ(form.presenter().editFindText(), text) << hex(byte);
    EXPECT_EQ(form.presenter().editReplaceText(), text) << hex(byte);
    EXPECT_EQ(form.presenter().memoFindText(), text + "\r\n" + text + "\r\n") << hex(byte);
    EXPECT_EQ(form.presenter().memoReplaceText(), text + "\r\n") << hex(byte);
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(FieldText, MemoLineBreaksAreKept) {
  // A lone CR or LF ends a line as CR LF does; the text reads back with CR LF.
  const std::pair<std::string, std::string> cases[] = {
      {"a\rb", "a\r\nb"}, {"a\nb", "a\r\nb"}, {"a\r\nb\r\n", "a\r\nb\r\n"}, {"\xA0\r\n\xA0", "\xA0\r\n\xA0"}};
  for (const auto& [in, out] : cases) {
    w().presenter().setMemoFindText(in);
    EXPECT_EQ(w().presenter().memoFindText(), out);
    // The same input also goes into the other memo by pasting, so both the presenter setter and
    // the paste path must turn lone breaks into CR LF.
    pasteText(w().Memo_Replace, ui::fromCp1251(in));
    EXPECT_EQ(w().presenter().memoReplaceText(), out);
    // Emptied so the next case's paste does not land beside this case's text.
    w().presenter().setMemoReplaceText("");
  }
}

TEST_F(FieldText, ANoBreakSpaceFindsOnlyItselfInARun) {
  RecordingBoxes boxes;
  // The two lines differ only in the middle byte: a plain space in the first, the same byte as the
  // find text in the second.
  const std::string file = folder.createFile("a.txt",
                                             "a b\r\na\xA0"
                                             "b\r\n");
  w().presenter().setMaskText("*.txt");
  w().CBox_Multiline->setChecked(true);
  pasteText(w().Memo_Find, ui::fromCp1251("a\xA0"
                                          "b"));
  pasteText(w().Memo_Replace, QStringLiteral("X"));
  // The folder holds only this file, so row 0 is it, and But_One runs on the selected file alone.
  w().presenter().setSelectedIndex(0);
  QTest::mouseClick(w().But_One, Qt::LeftButton);
  EXPECT_TRUE(boxes.boxes.empty());
  // Only the second line changed, so the find text's middle byte did not match the plain space.
  EXPECT_EQ(readFile(file), "a b\r\nX\r\n");
}

// Characters the code page lacks: an arrow, a Chinese letter, an emoji (two
// UTF-16 units), a Latin letter with an accent.
const char32_t kForeign[] = {U'\u2192', U'\u6F22', U'\U0001F600', U'\u00E9'};

// For the emoji, fromUcs4 gives two UTF-16 units, so the field sees a surrogate pair.
QString foreign(char32_t c) { return QString::fromUcs4(&c, 1); }

TEST_F(FieldText, AForeignCharacterNeverGetsInAndBeeps) {
  RecordingBoxes boxes;
  BeepCounter beeps;
  using Way = std::function<void(QWidget*, const QString&)>;
  // Paste and drop wrap the foreign character in letters that are allowed; the whole entry is
  // refused, so those letters do not get in either.
  const std::pair<const char*, Way> ways[] = {
      {"typed", [](QWidget* f, const QString& t) { typeText(f, t); }},
      {"pasted",
       [](QWidget* f, const QString& t) { pasteText(f, QStringLiteral("x") + t + QStringLiteral("y")); }},
      {"dropped", [](QWidget* f, const QString& t) { EXPECT_FALSE(dropText(f, QStringLiteral("x") + t)); }},
      {"committed by an input method", [](QWidget* f, const QString& t) { commitText(f, t); }},
  };
  for (const Field& f : fields()) {
    for (const auto& [way, enter] : ways) {
      for (const char32_t c : kForeign) {
        // Each case starts from "ab" fully selected, so an entry that was refused but still
        // deleted the selection would show up as a change.
        f.set("ab");
        f.widget->setFocus();
        // Over a selection too: the selected text stays.
        if (auto* edit = qobject_cast<QLineEdit*>(f.widget))
          edit->selectAll();
        else
          qobject_cast<ui::Memo*>(f.widget)->selectAll();
        // Exactly one beep per refused entry, counted from the value just before it.
        const int before = beeps.count;
        enter(f.widget, foreign(c));
        EXPECT_EQ(f.bytes(), "ab") << f.name << ", " << way << ", U+" << std::hex << unsigned(c);
        EXPECT_EQ(beeps.count, before + 1) << f.name << ", " << way << ", U+" << std::hex << unsigned(c);
      }
    }
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(FieldText, AFieldTakesInNoNul) {
  BeepCounter beeps;
  for (const Field& f : fields()) {
    f.set("ab");
    // The NUL sits inside the pasted text; the whole paste is refused and each of the five fields
    // beeps once, giving the count of 5 below.
    pasteText(f.widget, QStringLiteral("x") + QChar(0) + QStringLiteral("y"));
    EXPECT_EQ(f.bytes(), "ab") << f.name;
  }
  EXPECT_EQ(beeps.count, 5);
}

TEST_F(FieldText, TypingAnArrowDoesNotReplaceQuestionMarks) {
  RecordingBoxes boxes;
  BeepCounter beeps;
  const std::string file = folder.createFile("q.txt", "what?\r\n");
  w().presenter().setMaskText("*.txt");
  w().Edit_Find->setFocus();
  // The question mark is typed and kept; the arrow after it is refused, so the field holds just
  // "?" and no second character for the arrow.
  typeText(w().Edit_Find, QStringLiteral("?→"));
  pasteText(w().Edit_Replace, QStringLiteral("!"));
  EXPECT_EQ(w().presenter().editFindText(), "?");
  w().Edit_Find->clear();
  typeText(w().Edit_Find, QStringLiteral("→"));
  EXPECT_EQ(w().presenter().editFindText(), "");
  // One beep for each of the two refused arrows.
  EXPECT_EQ(beeps.count, 2);
  w().presenter().setSelectedIndex(0);
  QTest::mouseClick(w().But_One, Qt::LeftButton);
  // Refused for a missing find text; the file is as it was.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Не указан текст поиска."));
  EXPECT_EQ(readFile(file), "what?\r\n");
}

TEST_F(FieldText, ATextThatCannotBeConvertedIsAnErrorNeverAStandIn) {
  // fieldText throws and toCp1251 returns nullopt for a character with no code-page byte, so no
  // replacement byte is produced.
  EXPECT_THROW(ui::fieldText(QStringLiteral("a→b")), std::runtime_error);
  EXPECT_EQ(ui::toCp1251(QStringLiteral("a→b")), std::nullopt);
  // A question mark in the input converts to itself and is not mistaken for a failed conversion.
  EXPECT_EQ(ui::toCp1251(QStringLiteral("Привет € ?")),
            std::optional<std::string>("\xCF\xF0\xE8\xE2\xE5\xF2 \x88 ?"));
}

TEST_F(FieldText, AOneLineFieldKeepsItsTextAlsoWhenSetWithoutAnEdit) {
  // As a screen reader sets it: through setText, past the typing checks.
  BeepCounter beeps;
  for (QLineEdit* edit : {static_cast<QLineEdit*>(w().Edit_Find), static_cast<QLineEdit*>(w().Edit_Replace),
                          static_cast<QLineEdit*>(w().Edit_Mask)}) {
    // setText is called directly, with no key or paste event, so the field's own setText handling
    // must refuse the arrow and keep the old text.
    edit->setText(QStringLiteral("ab"));
    edit->setText(QStringLiteral("a→b"));
    EXPECT_EQ(edit->text(), QStringLiteral("ab")) << edit->objectName().toStdString();
    // It still takes what it should afterwards.
    edit->end(false);
    // A Cyrillic letter is in the code page, so it is taken after the refusal; the three beeps
    // counted below are one per field, for the arrow.
    typeText(edit, QStringLiteral("ж"));
    EXPECT_EQ(edit->text(), QStringLiteral("abж")) << edit->objectName().toStdString();
  }
  EXPECT_EQ(beeps.count, 3);
}

// Edit_Mask takes at most eight typed or pasted characters.

class MaskField : public FieldText {
protected:
  // Edit_Mask as its own type, which offers setProgramText for setting text past the limit.
  ui::LimitedLineEdit& mask() { return *w().Edit_Mask; }
  void paste(const QString& text) { pasteText(&mask(), text); }
};

TEST_F(MaskField, APasteOverASelectionIsCutToEightCharacters) {
  struct Case {
    const char* start;
    int selFrom, selLength;
    const char* pasted;
    const char* expected;
  };
  // A paste over a selection takes max(0, 8 - (length - selLength)) characters. For example,
  // "*.txt" with 3 selected leaves 2, so 6 fit: "*.abcdef"; the 16-character mask with 12 selected
  // leaves 4, so "abcd" fits: "abcd.csv"; with 13 left nothing is added.
  const Case cases[] = {
      {"*.txt", 2, 3, "abcdefghij", "*.abcdef"},          // the selection makes room
      {"*.txt", 5, 0, "abcdefghij", "*.txtabc"},          // no selection
      {"*.t*;*.*", 0, 8, "*.md", "*.md"},                 // the whole text replaced
      {"12345678", 3, 2, "abcd", "123ab678"},             // as much as the selection freed
      {"*.txt;*.md;*.csv", 2, 3, "ab", "*.;*.md;*.csv"},  // longer than 8 already: nothing added
      {"*.txt;*.md;*.csv", 0, 12, "abcdefghij", "abcd.csv"},
  };
  for (const Case& c : cases) {
    // setProgramText sets the start text the way the program does, past the eight-character limit,
    // which the longer cases need.
    mask().setProgramText(QString::fromLatin1(c.start));
    mask().setSelection(c.selFrom, c.selLength);
    // With no selection the cursor is put at selFrom so the paste lands there; in the second case
    // that is the end of "*.txt".
    if (c.selLength == 0) mask().setCursorPosition(c.selFrom);
    paste(QString::fromLatin1(c.pasted));
    EXPECT_EQ(mask().text(), QString::fromLatin1(c.expected)) << c.start << " + " << c.pasted;
  }
}

TEST_F(MaskField, ALongerMaskFromTheSettingsTakesNoTypingButDeletes) {
  // Written before the window is built, so the sixteen-character mask is loaded past the typing
  // limit.
  writeFile(settingsPath, "[Option]\r\nMask=*.txt;*.md;*.csv\r\n");
  TForm1 form(settingsPath);
  form.show();
  auto* m = form.Edit_Mask;
  EXPECT_EQ(m->text(), QStringLiteral("*.txt;*.md;*.csv"));
  m->setFocus();
  m->setCursorPosition(16);
  // At sixteen characters, already over eight, the typed character is refused and the text stays
  // as loaded.
  QTest::keyClicks(m, QStringLiteral("x"));
  EXPECT_EQ(m->text(), QStringLiteral("*.txt;*.md;*.csv"));
  // Typing over a one-character selection deletes it and adds nothing.
  m->setSelection(15, 1);
  QTest::keyClicks(m, QStringLiteral("x"));
  EXPECT_EQ(m->text(), QStringLiteral("*.txt;*.md;*.cs"));
  // Backspace removes the "s" and Delete at the start removes the leading "*": deleting still
  // works while the text is over eight.
  QTest::keyClick(m, Qt::Key_Backspace);
  QTest::keyClick(m, Qt::Key_Home);
  QTest::keyClick(m, Qt::Key_Delete);
  EXPECT_EQ(m->text(), QStringLiteral(".txt;*.md;*.c"));
  // Undo brings the text back whole.
  QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier);
  // One undo reverses only the last Delete, taking the text from 13 back to 14 characters.
  EXPECT_EQ(m->text().size(), 14);
  // Down to eight, then typing adds up to eight again.
  m->setSelection(0, 8);
  // Deleting the first eight of the 14 leaves six, "md;*.c"; typing may then add two, so only "sv"
  // of "svz" gets in.
  QTest::keyClick(m, Qt::Key_Delete);
  EXPECT_EQ(m->text(), QStringLiteral("md;*.c"));
  m->setCursorPosition(6);
  QTest::keyClicks(m, QStringLiteral("svz"));
  EXPECT_EQ(m->text(), QStringLiteral("md;*.csv"));
  // The presenter reads the edited field, so it sees the shortened mask.
  EXPECT_EQ(form.presenter().maskText(), "md;*.csv");
}

TEST_F(MaskField, UndoAndRedoBringBackALongerMaskFromTheSettingsWhole) {
  writeFile(settingsPath, "[Option]\r\nMask=*.txt;*.md;*.csv\r\n");
  const struct {
    const char* what;
    int cursor;
    Qt::Key key;
    const char* edited;
  } cases[] = {
      {"Backspace at the end", 16, Qt::Key_Backspace, "*.txt;*.md;*.cs"},
      {"Delete at the start", 0, Qt::Key_Delete, ".txt;*.md;*.csv"},
      {"Backspace in the middle", 6, Qt::Key_Backspace, "*.txt*.md;*.csv"},
  };
  // A fresh window for each case, so each case starts from the loaded mask with its own undo
  // history.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TForm1 form(settingsPath);
    form.show();
    auto* m = form.Edit_Mask;
    m->setFocus();
    m->setCursorPosition(c.cursor);
    QTest::keyClick(m, c.key);
    ASSERT_EQ(m->text(), QString::fromLatin1(c.edited));
    QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier);  // undo
    EXPECT_EQ(m->text(), QStringLiteral("*.txt;*.md;*.csv"));
    QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // redo
    EXPECT_EQ(m->text(), QString::fromLatin1(c.edited));
    // A last undo returns to the loaded text, and the presenter reads it back whole, so the length
    // limit does not hold back undo.
    QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.presenter().maskText(), "*.txt;*.md;*.csv");
  }
}

TEST_F(MaskField, TypingOverAKeyboardSelectionReplacesIt) {
  mask().setProgramText(QStringLiteral("*.txtabc"));
  mask().setFocus();
  QTest::keyClick(&mask(), Qt::Key_End);
  // Two Shift+Left select "bc"; typing "xyz" replaces them, and with six characters left only "xy"
  // fit, giving "*.txtaxy".
  QTest::keyClick(&mask(), Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(&mask(), Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClicks(&mask(), QStringLiteral("xyz"));
  EXPECT_EQ(mask().text(), QStringLiteral("*.txtaxy"));
  // Shift+Home selects all eight characters, so the first eight of the typed text fit.
  QTest::keyClick(&mask(), Qt::Key_Home, Qt::ShiftModifier);
  QTest::keyClicks(&mask(), QStringLiteral("*.t*;*.*;*.md"));
  EXPECT_EQ(mask().text(), QStringLiteral("*.t*;*.*"));
}

TEST_F(MaskField, DroppingAndInputMethodsKeepTheLimitToo) {
  mask().setProgramText(QStringLiteral("*."));
  mask().setCursorPosition(2);
  // The commit string goes in at the cursor after "*."; only six of its ten characters fit.
  commitText(&mask(), QStringLiteral("abcdefghij"));
  EXPECT_EQ(mask().text(), QStringLiteral("*.abcdef"));
  mask().setProgramText(QString());
  // Emptied first, so the drop may add up to eight of its characters.
  dropText(&mask(), QStringLiteral("*.t*;*.*;*.md"));
  EXPECT_EQ(mask().text(), QStringLiteral("*.t*;*.*"));
}

}  // namespace
