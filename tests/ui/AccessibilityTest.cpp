// Screen readers and the keyboard: every control carries a name, labels point
// at their fields, and the program can be used with keys alone.

#include "UiTestSupport.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/qt/UrlCatcher.h"

#include "ui/DirectoryListBox.h"
#include "ui/FileListBox.h"
#include "ui/LimitedLineEdit.h"
#include "ui/Memo.h"
#include "ui/Unit2.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::UrlCatcher;
using uitest::RecordingBoxes;

// What a screen reader is told a widget is called.
QString accessibleName(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface ? iface->text(QAccessible::Name) : QString();
}

// The widgets a screen reader hears as the labels of widget.
QList<QObject*> labelsOf(QWidget* widget) {
  QList<QObject*> labels;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (!iface) return labels;
  for (const auto& [other, relation] : iface->relations(QAccessible::Label))
    if (other && other->object()) labels << other->object();
  return labels;
}

// Every widget Tab can reach inside top (not top itself, not other windows).
QList<QWidget*> tabStops(QWidget* top) {
  QList<QWidget*> stops;
  for (QWidget* w : top->findChildren<QWidget*>()) {
    if (w->window() == top && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(top) && w->isEnabled())
      stops << w;
  }
  return stops;
}

class Accessibility : public ::testing::Test, public uitest::WindowFixture {
protected:
  template <typename T = QWidget>
  T* control(const char* name) {
    return w().findChild<T*>(QString::fromLatin1(name));
  }
  // Tab until the focus is on target; fails after a whole round.
  void tabTo(QWidget* target) {
    for (int i = 0; i < 20 && w().focusWidget() != target; ++i) QTest::keyClick(w().focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(w().focusWidget(), target) << target->objectName().toStdString();
  }
};

TEST_F(Accessibility, EveryControlIsNamedByItsCaptionOrTheLabelInFrontOfIt) {
  // How a reader learns the label of a field: by the field's name, and where
  // the toolkit reports it, by the label's relation to the field. (On Linux
  // a drop-down list reports its current item as its name and is labelled
  // by the relation only; the lists do not report relations.)
  enum { NameOnly, NameAndRelation, RelationOnly };
  const struct {
    const char* control;
    const char* name;
    const char* label;  // the label pointing at it, or nullptr
    int how;
  } cases[] = {
      {"GBox_Path", "Папка с файлами", nullptr, NameOnly},
      {"DCBox", "Диск:", "Lab_Drive", RelationOnly},
      {"DLBox", "Папка:", "Lab_Dir", NameOnly},
      {"FLBox", "Файлы:", "Lab_File", NameOnly},
      {"Edit_Mask", "Тип файлов:", "Lab_Mask", NameAndRelation},
      {"GBox_Text", "Текст", nullptr, NameOnly},
      {"Edit_Find", "Найти:", "Lab_Find", NameAndRelation},
      {"Memo_Find", "Найти:", nullptr, NameOnly},
      {"Edit_Replace", "Заменить:", "Lab_Replace", NameAndRelation},
      {"Memo_Replace", "Заменить:", nullptr, NameOnly},
      {"CBox_Case", "Учитывать регистр", nullptr, NameOnly},
      {"CBox_Multiline", "Многострочный поиск", nullptr, NameOnly},
      {"But_All", "Все файлы", nullptr, NameOnly},
      {"But_One", "Выбранный", nullptr, NameOnly},
      {"But_Help", "Помощь", nullptr, NameOnly},
      {"But_Cancel", "Закрыть", nullptr, NameOnly},
      {"Lab_Find", "Найти:", nullptr, NameOnly},
      {"Lab_Mask", "Тип файлов:", nullptr, NameOnly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    QWidget* widget = control(c.control);
    ASSERT_NE(widget, nullptr);
    const QString name = QString::fromUtf8(c.name);
    if (!qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(widget->accessibleName(), name);
    }
    if (c.how != RelationOnly) {
      EXPECT_EQ(accessibleName(widget), name);
    }
    if (c.label) {
      auto* label = control<QLabel>(c.label);
      EXPECT_EQ(label->buddy(), widget);
      if (c.how != NameOnly) {
        EXPECT_TRUE(labelsOf(widget).contains(label));
      }
    }
  }
  // The count label says what it shows.
  EXPECT_EQ(accessibleName(w().Lab_Count), w().Lab_Count->text());
  EXPECT_FALSE(w().Lab_Count->text().isEmpty());
}

TEST_F(Accessibility, TheFindAndReplaceLabelsFollowTheModeToTheShownFields) {
  w().CBox_Multiline->setChecked(true);
  EXPECT_EQ(w().Lab_Find->buddy(), w().Memo_Find);
  EXPECT_EQ(w().Lab_Replace->buddy(), w().Memo_Replace);
  EXPECT_TRUE(labelsOf(w().Memo_Find).contains(w().Lab_Find));
  w().CBox_Multiline->setChecked(false);
  EXPECT_EQ(w().Lab_Find->buddy(), w().Edit_Find);
  EXPECT_EQ(w().Lab_Replace->buddy(), w().Edit_Replace);
}

TEST_F(Accessibility, EveryTabStopOfBothWindowsHasAName) {
  w().show();
  TForm2 help(QStringLiteral("Parloven  ver 1.4"));
  for (bool multi : {false, true}) {
    w().CBox_Multiline->setChecked(multi);
    const QList<QWidget*> stops = tabStops(&w());
    EXPECT_EQ(stops.size(), 12);  // four browser controls, two fields, two boxes, four buttons
    for (QWidget* stop : stops)
      EXPECT_FALSE(accessibleName(stop).trimmed().isEmpty())
          << stop->metaObject()->className() << " " << stop->objectName().toStdString();
  }
  const QList<QWidget*> helpStops = tabStops(&help);
  EXPECT_EQ(helpStops.size(), 3);  // the text and the two links
  for (QWidget* stop : helpStops) EXPECT_FALSE(accessibleName(stop).trimmed().isEmpty());
  EXPECT_EQ(accessibleName(help.memo()), QStringLiteral("Помощь"));
  EXPECT_EQ(accessibleName(help.siteLabel()), help.siteLabel()->text());
  EXPECT_EQ(accessibleName(help.postLabel()), help.postLabel()->text());
}

TEST_F(Accessibility, SpaceTogglesTheCheckBoxesAndPressesTheButtons) {
  RecordingBoxes boxes;
  w().show();
  for (QCheckBox* box : {w().CBox_Case, w().CBox_Multiline}) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
  }
  for (QPushButton* button : {w().But_All, w().But_One}) {
    QSignalSpy clicked(button, &QPushButton::clicked);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1) << button->objectName().toStdString();
  }
  // Space on "Закрыть" closes the window and saves the settings.
  w().But_Cancel->setFocus();
  QTest::keyClick(w().But_Cancel, Qt::Key_Space);
  EXPECT_FALSE(w().isVisible());
  EXPECT_TRUE(std::filesystem::exists(settingsPath));
}

TEST_F(Accessibility, AReplacementInTheSelectedFileWithKeysAlone) {
  RecordingBoxes boxes;
  TempFolder files;
  const std::string file = files.createFile("a.txt", "old text\r\n");
  w().presenter().setFolder(files.path());
  w().show();
  w().DLBox->setFocus();

  tabTo(w().Edit_Mask);
  QTest::keyClick(w().Edit_Mask, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w().Edit_Mask, QStringLiteral("*.txt"));
  ASSERT_EQ(w().presenter().maskText(), "*.txt");
  QTest::keyClick(w().Edit_Mask, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(w().focusWidget(), w().FLBox);
  QTest::keyClick(w().FLBox, Qt::Key_Home);
  ASSERT_EQ(w().presenter().selectedIndex(), 0);
  tabTo(w().Edit_Find);
  QTest::keyClicks(w().Edit_Find, QStringLiteral("old"));
  QTest::keyClick(w().Edit_Find, Qt::Key_Tab);
  ASSERT_EQ(w().focusWidget(), w().Edit_Replace);
  QTest::keyClicks(w().Edit_Replace, QStringLiteral("new"));
  tabTo(w().But_One);
  QTest::keyClick(w().But_One, Qt::Key_Space);

  for (const auto& box : boxes.boxes) ADD_FAILURE() << "a box: " << box.text.toStdString();
  EXPECT_EQ(readFile(file), "new text\r\n");
}

TEST_F(Accessibility, HelpOpensFromTheKeyboardItsLinksWorkByKeyAndEscHidesIt) {
  TForm2 help(QStringLiteral("Parloven  ver 1.4"));
  w().setHelpWindow(&help);
  w().show();
  w().DLBox->setFocus();
  tabTo(w().But_Help);
  QTest::keyClick(w().But_Help, Qt::Key_Space);
  ASSERT_TRUE(help.isVisible());

  // Tab goes from the text to the two links; Enter or Space opens them.
  UrlCatcher catcher;
  help.memo()->setFocus();
  QTest::keyClick(help.memo(), Qt::Key_Tab);
  ASSERT_EQ(help.focusWidget(), help.siteLabel());
  QTest::keyClick(help.siteLabel(), Qt::Key_Return);
  QTest::keyClick(help.siteLabel(), Qt::Key_Tab);
  ASSERT_EQ(help.focusWidget(), help.postLabel());
  QTest::keyClick(help.postLabel(), Qt::Key_Space);
  ASSERT_EQ(catcher.urls.size(), 2);
  EXPECT_EQ(catcher.urls[0].scheme(), QStringLiteral("http"));
  EXPECT_EQ(catcher.urls[1].scheme(), QStringLiteral("mailto"));
  // With a modifier the key is not a press of the link.
  QTest::keyClick(help.postLabel(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(catcher.urls.size(), 2);

  QTest::keyClick(help.focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(help.isVisible());
  EXPECT_TRUE(w().isVisible());  // Esc in help leaves the main window alone
}

}  // namespace
