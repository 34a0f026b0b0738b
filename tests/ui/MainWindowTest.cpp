// The main window: its controls as designed, the layout rule, the mode
// switch, the keys and the texts at the widget boundary.

#include "UiTestSupport.h"

#include "ui/DirectoryListBox.h"
#include "ui/FileListBox.h"
#include "ui/LimitedLineEdit.h"
#include "ui/Memo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace ui;
using uitest::RecordingBoxes;
using window::AnchorBottom;
using window::AnchorLeft;
using window::AnchorRight;
using window::AnchorTop;

// The anchors the design gives the control of that name.
unsigned anchorsOf(const QWidget* control) {
  // Looks the control up by object name in the design table; a control with no entry gives 0,
  // which fails any check against non-zero anchors.
  for (const window::ControlDesign& c : window::mainControls())
    if (control->objectName() == QString::fromLatin1(c.name)) return c.anchors;
  return 0;
}

class MainWindow : public ::testing::Test, public uitest::WindowFixture {
protected:
  void showAtDesignedSize() {
    w().show();
    // The tests then read places laid out for the designed client size.
    w().resize(window::kDesignedClient.width, window::kDesignedClient.height);
  }
  template <typename T = QWidget>
  T* control(const char* name) {
    // findChild returns nullptr when no child of that name and type exists; callers check for
    // that.
    return w().findChild<T*>(QString::fromLatin1(name));
  }
};

struct Designed {
  const char* name;
  // Object name of the widget expected as the control's direct parent.
  const char* parent;
  int x, y, width, height;  // width/height -1: sized to its text
  unsigned anchors;
  const char* caption;  // nullptr: none to check
};

// Short names for the anchor sets the table uses; LT is left and top.
constexpr unsigned LT = AnchorLeft | AnchorTop;
constexpr unsigned LB = AnchorLeft | AnchorBottom;
constexpr unsigned LTR = AnchorLeft | AnchorTop | AnchorRight;

// Places as designed, before the layout rule touches any of them.
const Designed kDesigned[] = {
    {"GBox_Path", "Form1", 8, 8, 232, 356, LT | AnchorBottom, "  Папка с файлами  "},
    {"Lab_Drive", "GBox_Path", 16, 16, -1, -1, LT, "Диск:"},
    {"DCBox", "GBox_Path", 16, 32, 200, 19, LT, nullptr},
    {"Lab_Dir", "GBox_Path", 16, 56, -1, -1, LT, "Папка:"},
    {"DLBox", "GBox_Path", 16, 74, 200, -1, LT, nullptr},
    {"Lab_File", "GBox_Path", 16, -1, -1, -1, LT, "Файлы:"},
    {"Lab_Count", "GBox_Path", 94, -1, 120, 13, LT, nullptr},
    {"FLBox", "GBox_Path", 16, -1, 200, -1, LT, nullptr},
    {"Lab_Mask", "GBox_Path", 16, 308, -1, -1, LB, "Тип файлов:"},
    {"Edit_Mask", "GBox_Path", 16, 326, 200, 20, LB, nullptr},
    {"GBox_Text", "Form1", 248, 8, 336, 317, LTR | AnchorBottom, "  Текст  "},
    {"Lab_Find", "GBox_Text", 16, 16, -1, -1, LT, "Найти:"},
    {"Edit_Find", "GBox_Text", 16, 32, 304, 24, LTR, nullptr},
    {"Memo_Find", "GBox_Text", 16, 32, 304, -1, LTR, nullptr},
    {"Lab_Replace", "GBox_Text", 16, -1, -1, -1, LT, "Заменить:"},
    {"Edit_Replace", "GBox_Text", 16, -1, 304, 24, LTR, nullptr},
    {"Memo_Replace", "GBox_Text", 16, -1, 304, -1, LTR, nullptr},
    {"CBox_Case", "GBox_Text", 16, 288, 136, 16, LB, "Учитывать регистр"},
    {"CBox_Multiline", "GBox_Text", 160, 288, 136, 16, LB, "Многострочный поиск"},
    {"But_All", "Form1", 248, 332, 88, 32, LB, "Все файлы"},
    {"But_One", "Form1", 336, 332, 88, 32, LB, "Выбранный"},
    {"But_Help", "Form1", 424, 332, 80, 32, LB, "Помощь"},
    {"But_Cancel", "Form1", 504, 332, 80, 32, LB, "Закрыть"},
};

// Group boxes give their title; labels, buttons and check boxes give their text; any other widget
// gives an empty string.
QString captionOf(QWidget* widget) {
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  return {};
}

TEST_F(MainWindow, EveryControlHasItsNameParentPlaceAnchorsAndCaption) {
  showAtDesignedSize();
  EXPECT_EQ(w().windowTitle(), QStringLiteral("Parloven  ver 1.4"));
  for (const Designed& d : kDesigned) {
    SCOPED_TRACE(d.name);
    QWidget* c = control(d.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parentWidget()->objectName(), QString::fromLatin1(d.parent));
    EXPECT_EQ(c->x(), d.x);
    // A negative y is left unchecked: those controls move as the window is resized, and
    // LayoutRuleAtTheDesignedSizeAndAfterResizing checks them.
    if (d.y >= 0) {
      EXPECT_EQ(c->y(), d.y);
    }
    if (d.width >= 0) {
      EXPECT_EQ(c->width(), d.width);
    }
    if (d.height >= 0) {
      EXPECT_EQ(c->height(), d.height);
    }
    EXPECT_EQ(anchorsOf(c), d.anchors);
    if (d.caption) {
      // The table's captions are UTF-8 and are compared as QString.
      EXPECT_EQ(captionOf(c), QString::fromUtf8(d.caption));
    }
  }
  // The members are the named controls.
  EXPECT_EQ(w().FLBox, control("FLBox"));
  EXPECT_EQ(w().Memo_Replace, control("Memo_Replace"));
}

TEST_F(MainWindow, InitialStateBeforeAnySettings) {
  showAtDesignedSize();
  EXPECT_EQ(w().Edit_Mask->text(), QStringLiteral("*.*"));
  EXPECT_TRUE(w().Edit_Find->text().isEmpty());
  EXPECT_TRUE(w().Edit_Replace->text().isEmpty());
  EXPECT_TRUE(w().Memo_Find->text().isEmpty());
  EXPECT_TRUE(w().Memo_Replace->text().isEmpty());
  EXPECT_FALSE(w().CBox_Case->isChecked());
  EXPECT_FALSE(w().CBox_Multiline->isChecked());
  EXPECT_TRUE(w().Edit_Find->isVisible());
  EXPECT_FALSE(w().Memo_Find->isVisible());
  EXPECT_TRUE(w().presenter().hasTextBuffer());
  // Focus starts on the directory list.
  EXPECT_EQ(w().focusWidget(), w().DLBox);
  for (auto* b : {w().But_All, w().But_One, w().But_Help, w().But_Cancel}) EXPECT_FALSE(b->isDefault());
  // No settings file: 200, 200 with the outer size 600 x 400.
  EXPECT_EQ(w().presenter().bounds(), (settings::Rect{200, 200, 800, 600}));
  // The client size is the outer 600 x 400 less the frame, the same subtraction as in the
  // minimum-size test.
  EXPECT_EQ(w().size(), QSize(592, 373));
  // The count label counts the start-up folder.
  EXPECT_EQ(w().Lab_Count->text(), QStringLiteral("Всего %1 файла(ов)").arg(w().FLBox->count()));
}

TEST_F(MainWindow, FontsAndColours) {
  // Navy text on the window, its labels and check boxes; the text fields get a light grey base.
  const QColor navy(0, 0, 128);
  const QColor grey(224, 224, 224);
  EXPECT_EQ(w().palette().color(QPalette::WindowText), navy);
  EXPECT_EQ(w().Lab_Find->palette().color(QPalette::WindowText), navy);
  EXPECT_EQ(w().CBox_Case->palette().color(QPalette::WindowText), navy);
  EXPECT_EQ(w().font().pixelSize(), 11);
  for (QWidget* field : {static_cast<QWidget*>(w().Edit_Find), static_cast<QWidget*>(w().Edit_Replace),
                         static_cast<QWidget*>(w().Memo_Find), static_cast<QWidget*>(w().Memo_Replace),
                         static_cast<QWidget*>(w().Edit_Mask)}) {
    EXPECT_EQ(field->palette().color(QPalette::Base), grey) << field->objectName().toStdString();
    EXPECT_EQ(field->palette().color(QPalette::Text), navy) << field->objectName().toStdString();
  }
  // The lists have the background of their parent.
  EXPECT_EQ(w().FLBox->palette().color(QPalette::Base), w().palette().color(QPalette::Window));
  EXPECT_EQ(w().DLBox->palette().color(QPalette::Base), w().palette().color(QPalette::Window));
  for (auto* b : {w().But_All, w().But_One, w().But_Help, w().But_Cancel}) {
    EXPECT_TRUE(QFontInfo(b->font()).bold()) << b->objectName().toStdString();
    EXPECT_EQ(b->font().pixelSize(), 11);
    // The buttons keep the application's text colour, not the window's navy.
    EXPECT_EQ(b->palette().color(QPalette::ButtonText), QApplication::palette().color(QPalette::WindowText));
  }
  // Memos: both scroll bars, no wrap.
  EXPECT_EQ(w().Memo_Find->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(w().Memo_Find->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(w().Memo_Find->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(MainWindow, EveryCaptionFitsItsBox) {
  showAtDesignedSize();
  for (const char* name : {"Lab_Drive", "Lab_Dir", "Lab_File", "Lab_Mask", "Lab_Find", "Lab_Replace"}) {
    auto* label = control<QLabel>(name);
    // Measured with the label's own font metrics, so the check holds for whatever font is in use.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
    EXPECT_LE(label->height(), 16) << name;  // no taller than the gap to the control below
  }
  // The count label at its fixed size, with a five-digit count.
  const QString count = QStringLiteral("Всего 99999 файла(ов)");
  // A five-digit count must still fit the count label's fixed width of 120.
  EXPECT_LE(w().Lab_Count->fontMetrics().horizontalAdvance(count), w().Lab_Count->width());
  // Label and count side by side without touching.
  EXPECT_LT(w().Lab_File->x() + w().Lab_File->fontMetrics().horizontalAdvance(w().Lab_File->text()),
            w().Lab_Count->x() + w().Lab_Count->width() -
                w().Lab_Count->fontMetrics().horizontalAdvance(QStringLiteral("Всего 9999 файла(ов)")));
  for (auto* b : {w().But_All, w().But_One, w().But_Help, w().But_Cancel})
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << b->text().toStdString();
  for (auto* box : {w().CBox_Case, w().CBox_Multiline}) {
    QStyleOptionButton option;
    option.initFrom(box);
    // A check box's text starts after the indicator and the style's gap, so both are added to the
    // text width.
    const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) +
                          box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
    EXPECT_LE(indicator + box->fontMetrics().horizontalAdvance(box->text()), box->width())
        << box->text().toStdString();
  }
  for (auto* box : {w().GBox_Path, w().GBox_Text})
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()) + 8, box->width());
}

struct LayoutValues {
  QSize client;
  int labFileTop, flBoxTop, flBoxHeight, dlBoxHeight;
  int labReplaceTop, replaceTop, memoHeight;
  int fieldWidth, labMaskTop, buttonTop, textBoxWidth;
};

TEST_F(MainWindow, LayoutRuleAtTheDesignedSizeAndAfterResizing) {
  w().show();
  // Growing by 200 x 100 adds the whole 100 to both groups and 50 to each of the two stacked lists
  // and the two memos, so Lab_File and the replace controls move down 50 and the buttons 100; one
  // extra pixel of height goes to FLBox and the memos, leaving DLBox and Lab_File in place.
  const LayoutValues cases[] = {
      // Designed client 592 x 373.
      {{592, 373}, 178, 194, 106, 96, 150, 166, 110, 304, 308, 332, 336},
      // 200 wider, 100 higher: the path group 456 high, the text group 536 x 417.
      {{792, 473}, 228, 244, 156, 146, 200, 216, 160, 504, 408, 432, 536},
      // Odd heights round toward zero: path group 356 + 1 = 357, text group 318.
      {{592, 374}, 178, 194, 107, 96, 151, 167, 111, 304, 309, 333, 336},
      // And back to the designed size.
      {{592, 373}, 178, 194, 106, 96, 150, 166, 110, 304, 308, 332, 336},
  };
  // The last row repeats the first, so the rule must give the same places after shrinking back.
  for (const LayoutValues& v : cases) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(v.client.width()).arg(v.client.height()).toStdString());
    w().resize(v.client);
    ASSERT_EQ(w().size(), v.client);
    EXPECT_EQ(w().Lab_File->y(), v.labFileTop);
    EXPECT_EQ(w().Lab_Count->y(), v.labFileTop);
    EXPECT_EQ(w().FLBox->y(), v.flBoxTop);
    EXPECT_EQ(w().FLBox->height(), v.flBoxHeight);
    EXPECT_EQ(w().DLBox->height(), v.dlBoxHeight);
    EXPECT_EQ(w().Lab_Replace->y(), v.labReplaceTop);
    EXPECT_EQ(w().Edit_Replace->y(), v.replaceTop);
    EXPECT_EQ(w().Memo_Replace->y(), v.replaceTop);
    EXPECT_EQ(w().Memo_Find->height(), v.memoHeight);
    EXPECT_EQ(w().Memo_Replace->height(), v.memoHeight);
    EXPECT_EQ(w().Edit_Find->width(), v.fieldWidth);
    EXPECT_EQ(w().Memo_Replace->width(), v.fieldWidth);
    EXPECT_EQ(w().Lab_Mask->y(), v.labMaskTop);
    // The mask field stays 18 below its label at every size.
    EXPECT_EQ(w().Edit_Mask->y(), v.labMaskTop + 18);
    EXPECT_EQ(w().But_Cancel->y(), v.buttonTop);
    EXPECT_EQ(w().But_Cancel->x(), 504);  // left-anchored: never moves sideways
    EXPECT_EQ(w().GBox_Text->width(), v.textBoxWidth);
    EXPECT_EQ(w().GBox_Path->width(), 232);
    // The check boxes stay 44 above the buttons and move down with them.
    EXPECT_EQ(w().CBox_Multiline->y(), v.buttonTop - 44);
  }
}

TEST_F(MainWindow, MinimumOuterSizeHoldsAlsoForSizesSetByTheProgram) {
  w().show();
  w().resize(100, 100);
  // The 100 x 100 request is raised to the minimum outer size 600 x 280, less the frame.
  EXPECT_EQ(w().size(), QSize(600 - window::kFrame.width, 280 - window::kFrame.height));
  // The bounds ask for right 30 and bottom 40, far under the minimum; the position is kept and the
  // size is raised, so bounds reads back 610 and 300 as right and bottom.
  w().presenter().setBounds({10, 20, 30, 40});
  EXPECT_EQ(w().pos(), QPoint(10, 20));
  EXPECT_EQ(w().presenter().bounds(), (settings::Rect{10, 20, 610, 300}));
  // Every height still positive at the smallest size.
  EXPECT_GT(w().FLBox->height(), 0);
  EXPECT_GT(w().Memo_Find->height(), 0);
}

TEST_F(MainWindow, TickingCopiesTheEditTextsIntoTheMemosWhole) {
  w().show();
  // The memo's old text must be replaced whole by the edit text, not added to.
  w().Memo_Find->setText(QStringLiteral("old\r\nmemo"));
  w().Edit_Find->setText(QStringLiteral("abc"));
  w().Edit_Replace->setText(QStringLiteral("xyz"));
  w().CBox_Multiline->setChecked(true);
  EXPECT_TRUE(w().Memo_Find->isVisible());
  EXPECT_TRUE(w().Memo_Replace->isVisible());
  EXPECT_FALSE(w().Edit_Find->isVisible());
  EXPECT_FALSE(w().Edit_Replace->isVisible());
  EXPECT_EQ(w().presenter().memoFindText(), "abc");
  EXPECT_EQ(w().presenter().memoReplaceText(), "xyz");
}

TEST_F(MainWindow, UntickingTakesOnlyTheFirstLineAndLeavesTheMemos) {
  w().show();
  w().CBox_Multiline->setChecked(true);
  w().Memo_Find->setText(QStringLiteral("first\r\nsecond"));
  w().Memo_Replace->setText(QString());
  w().Edit_Replace->setText(QStringLiteral("stale"));
  // Unticking copies each memo's first line into its edit; the empty replace memo empties the edit
  // even though it held stale text.
  w().CBox_Multiline->setChecked(false);
  EXPECT_TRUE(w().Edit_Find->isVisible());
  EXPECT_FALSE(w().Memo_Find->isVisible());
  EXPECT_EQ(w().presenter().editFindText(), "first");
  EXPECT_EQ(w().presenter().editReplaceText(), "");  // an empty memo gives the empty text
  EXPECT_EQ(w().presenter().memoFindText(), "first\r\nsecond");

  // The first line is cut at 4096 characters.
  w().CBox_Multiline->setChecked(true);
  // A first line of 5000 characters: unticking keeps its first 4096 and drops the second line.
  w().Memo_Find->setText(QString(5000, QLatin1Char('x')) + QStringLiteral("\r\ny"));
  w().CBox_Multiline->setChecked(false);
  EXPECT_EQ(w().Edit_Find->text(), QString(4096, QLatin1Char('x')));
}

TEST_F(MainWindow, MemoTextsJoinLinesWithCrLfAndKeepATypedFinalBreak) {
  w().show();
  w().CBox_Multiline->setChecked(true);
  w().Memo_Find->setFocus();
  QTest::keyClicks(w().Memo_Find, QStringLiteral("ab"));
  // Return breaks the line, and memoFindText joins the lines with CR LF.
  QTest::keyClick(w().Memo_Find, Qt::Key_Return);
  QTest::keyClicks(w().Memo_Find, QStringLiteral("cd"));
  EXPECT_EQ(w().presenter().memoFindText(), "ab\r\ncd");
  // A final Return adds a trailing CR LF, which the text keeps.
  QTest::keyClick(w().Memo_Find, Qt::Key_Return);
  EXPECT_EQ(w().presenter().memoFindText(), "ab\r\ncd\r\n");

  // Set from Windows-1251 with any line break; read back with CR LF.
  w().presenter().setMemoReplaceText("\xEE\xE4\xE8\xED\r\n\xE4\xE2\xE0\r\n");  // "один", "два"
  // The widget holds plain LF line ends; only the presenter's text has CR LF.
  EXPECT_EQ(w().Memo_Replace->toPlainText(), QStringLiteral("один\nдва\n"));
  EXPECT_EQ(w().presenter().memoReplaceText(), "\xEE\xE4\xE8\xED\r\n\xE4\xE2\xE0\r\n");
  w().presenter().setMemoReplaceText("a\rb\nc");
  // A lone CR and a lone LF each come back as CR LF.
  EXPECT_EQ(w().presenter().memoReplaceText(), "a\r\nb\r\nc");
}

TEST_F(MainWindow, TextsCrossTheWidgetBoundaryAsWindows1251) {
  // Set directly on the widget; the presenter reads it as Windows-1251, one byte per character.
  w().Edit_Find->setText(QStringLiteral("Привет € ?"));
  EXPECT_EQ(w().presenter().editFindText(), "\xCF\xF0\xE8\xE2\xE5\xF2 \x88 ?");
  w().presenter().setEditReplaceText("\xFF\xFF");
  EXPECT_EQ(w().Edit_Replace->text(), QStringLiteral("яя"));
  w().presenter().setMaskText("*.\xF2\xF5\xF2");  // "*.тхт"
  EXPECT_EQ(w().Edit_Mask->text(), QStringLiteral("*.тхт"));
  EXPECT_EQ(w().presenter().maskText(), "*.\xF2\xF5\xF2");
}

TEST_F(MainWindow, EscInAnEditOrTheFileListClosesAndSavesTheSettings) {
  // The list covers edits, both lists, a button, the drive box and a check box, but no memo.
  for (const char* name : {"Edit_Find", "FLBox", "Edit_Mask", "But_One", "DLBox", "DCBox", "CBox_Case"}) {
    SCOPED_TRACE(name);
    // A fresh fixture for each control, since Esc closes its window and saves; the test's own
    // window is not used.
    uitest::WindowFixture fixture;
    TForm1& form = *fixture.window;
    form.show();
    QWidget* target = form.findChild<QWidget*>(QString::fromLatin1(name));
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    // No settings file exists before a close (see the next test), so its presence shows that the
    // close saved it.
    EXPECT_TRUE(std::filesystem::exists(fixture.settingsPath));
  }
}

TEST_F(MainWindow, EscWithShiftCtrlOrAltDoesNotClose) {
  w().show();
  for (auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
    QTest::keyClick(w().Edit_Find, Qt::Key_Escape, modifier);
  EXPECT_TRUE(w().isVisible());
  EXPECT_FALSE(std::filesystem::exists(settingsPath));
}

TEST_F(MainWindow, EscInAMemoDoesNothing) {
  w().show();
  w().CBox_Multiline->setChecked(true);
  w().Memo_Find->setText(QStringLiteral("keep"));
  w().Memo_Find->setFocus();
  // Esc in a memo neither closes the window nor changes the memo text.
  QTest::keyClick(w().Memo_Find, Qt::Key_Escape);
  EXPECT_TRUE(w().isVisible());
  EXPECT_EQ(w().presenter().memoFindText(), "keep");
  EXPECT_FALSE(std::filesystem::exists(settingsPath));
}

TEST_F(MainWindow, AnOpenDriveDropDownTakesEsc) {
  w().show();
  w().DCBox->showPopup();
  QWidget* popup = w().DCBox->view();
  ASSERT_TRUE(popup->isVisible());
  // Esc goes to the popup view and closes only the drop-down, leaving the window open.
  QTest::keyClick(popup, Qt::Key_Escape);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_TRUE(w().isVisible());
}

TEST_F(MainWindow, TabWalksTheFocusOrderAndNeverEntersAField) {
  w().show();
  // Ticked first so the memos, not the edits, are visible and in the tab chain.
  w().CBox_Multiline->setChecked(true);  // memos in the chain
  w().DLBox->setFocus();
  const char* order[] = {"DLBox",     "FLBox",          "Edit_Mask", "DCBox",   "Memo_Find", "Memo_Replace",
                         "CBox_Case", "CBox_Multiline", "But_All",   "But_One", "But_Help",  "But_Cancel"};
  for (size_t i = 1; i < std::size(order); ++i) {
    // Tab goes to whichever widget has focus, so a field that took Tab as a character would keep
    // focus and fail the next check.
    QTest::keyClick(w().focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(w().focusWidget()->objectName(), QString::fromLatin1(order[i]));
  }
  for (size_t i = std::size(order) - 1; i > 0; --i) {
    // Shift+Tab walks the same chain back to DLBox.
    QTest::keyClick(w().focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w().focusWidget()->objectName(), QString::fromLatin1(order[i - 1]));
  }
  // The memos are still empty, so neither took a Tab character while the focus passed through.
  EXPECT_TRUE(w().presenter().memoFindText().empty());
  EXPECT_TRUE(w().presenter().memoReplaceText().empty());

  // In single-line mode the edits take the memos' places in the order.
  w().CBox_Multiline->setChecked(false);
  w().DCBox->setFocus();
  QTest::keyClick(w().DCBox, Qt::Key_Tab);
  EXPECT_EQ(w().focusWidget(), w().Edit_Find);
  QTest::keyClick(w().Edit_Find, Qt::Key_Tab);
  EXPECT_EQ(w().focusWidget(), w().Edit_Replace);
  QTest::keyClick(w().Edit_Replace, Qt::Key_Tab);
  EXPECT_EQ(w().focusWidget(), w().CBox_Case);
}

TEST_F(MainWindow, MaskTakesEightTypedOrPastedCharactersButKeepsALongerProgramText) {
  w().show();
  w().Edit_Mask->setFocus();
  w().Edit_Mask->selectAll();
  // Typed over the selected default text; of twelve characters only the first eight get in.
  QTest::keyClicks(w().Edit_Mask, QStringLiteral("*.abcdefghij"));
  EXPECT_EQ(w().Edit_Mask->text(), QStringLiteral("*.abcdef"));

  w().Edit_Mask->clear();
  // insert acts as a paste here and is cut to eight.
  w().Edit_Mask->insert(QStringLiteral("*.t*;*.*;*.md"));  // a paste
  EXPECT_EQ(w().Edit_Mask->text(), QStringLiteral("*.t*;*.*"));

  // The presenter sets sixteen characters past the limit, and the field keeps them whole.
  w().presenter().setMaskText("*.txt;*.md;*.csv");
  EXPECT_EQ(w().Edit_Mask->text(), QStringLiteral("*.txt;*.md;*.csv"));
  // The user can shorten it, but adds nothing while it is 8 or longer.
  w().Edit_Mask->setCursorPosition(16);
  QTest::keyClick(w().Edit_Mask, Qt::Key_Backspace);
  EXPECT_EQ(w().Edit_Mask->text(), QStringLiteral("*.txt;*.md;*.cs"));
  // At 15 characters, still over eight, typing adds nothing.
  QTest::keyClicks(w().Edit_Mask, QStringLiteral("vx"));
  EXPECT_EQ(w().Edit_Mask->text(), QStringLiteral("*.txt;*.md;*.cs"));
  w().Edit_Mask->setText(QString());
  w().presenter().setMaskText("*.abcdefghij");
  // Selecting the ten letters after "*." leaves two characters, so the typed letter fits and six
  // more may follow.
  w().Edit_Mask->setSelection(2, 10);  // "abcdefghij" replaced by a typed "t"
  QTest::keyClicks(w().Edit_Mask, QStringLiteral("t"));
  EXPECT_EQ(w().Edit_Mask->text(), QStringLiteral("*.t"));
  // Only five of these nine characters fit, reaching eight: "*.txt;*.".
  QTest::keyClicks(w().Edit_Mask, QStringLiteral("xt;*.mdzz"));
  EXPECT_EQ(w().Edit_Mask->text(), QStringLiteral("*.txt;*."));
}

TEST_F(MainWindow, CloseButtonClosesAndSavesTheSettings) {
  w().show();
  QTest::mouseClick(w().But_Cancel, Qt::LeftButton);
  EXPECT_FALSE(w().isVisible());
  // The close button saves the settings as Esc does.
  EXPECT_TRUE(std::filesystem::exists(settingsPath));
}

}  // namespace
