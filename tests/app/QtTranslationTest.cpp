// Qt's own texts in Russian: the question box's buttons and the fields'
// context menus, when the translation is installed; English when it is not.

#include "app/Startup.h"
#include "tests/support/qt/RecordingBoxes.h"
#include "ui/ErrorDisplay.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

bool translationInstalled() {
  // Looks only in Qt's own translations folder; the Russian tests skip rather than fail when the
  // file is not there.
  return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm"));
}

// Answers the next message box No as soon as it shows, after noting the
// texts of its buttons (mnemonic marks removed).
class BoxReader : public QObject {
public:
  // A filter on the application sees events of every object, so it catches the box created inside
  // question(). The destructor removes it, so later boxes are not answered.
  BoxReader() { qApp->installEventFilter(this); }
  ~BoxReader() override { qApp->removeEventFilter(this); }
  QStringList buttons;
  bool seen = false;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    // seen limits the filter to the first box that shows.
    if (box && event->type() == QEvent::Show && !seen) {
      seen = true;
      for (QAbstractButton* b : box->buttons()) buttons << b->text().remove(QLatin1Char('&'));
      // The close is queued rather than done inside the Show event, so it runs from the box's own
      // event loop and question() returns with No.
      QMetaObject::invokeMethod(
          box, [box] { box->done(QMessageBox::No); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }
};

QStringList menuEntries(QWidget& field, QMenu* menu) {
  // Takes ownership of the menu that createStandardContextMenu returned, so the menu is deleted
  // once its entries are read.
  std::unique_ptr<QMenu> owned(menu);
  QStringList entries;
  for (const QAction* action : owned->actions()) {
    if (!action->isSeparator())
      entries << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
  }
  (void)field;
  return entries;
}

// Removes every translator installed while it lives.
class Translations {
public:
  ~Translations() {
    // Only translators parented to the application object are found. Each one is uninstalled
    // before it is deleted, so the application keeps no pointer to a freed object.
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }
};

TEST(QtTranslation, TheQuestionsButtonsAndTheContextMenusReadRussian) {
  if (!translationInstalled())
    GTEST_SKIP() << "qtbase_ru is not installed (Debian package qt6-translations-l10n)";
  const Translations scope;
  // The Translations scope removes what this installs, so later tests see Qt's English texts
  // again.
  ASSERT_TRUE(app::loadQtTranslation());

  BoxReader reader;
  const bool yes =
      ui::messageBoxes().question(nullptr, QStringLiteral("Parloven  ver 1.4"), QStringLiteral("Вопрос?"));
  // BoxReader answers No, so question() returns false.
  EXPECT_FALSE(yes);
  ASSERT_TRUE(reader.seen);
  EXPECT_TRUE(reader.buttons.contains(QStringLiteral("Да")))
      << reader.buttons.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(reader.buttons.contains(QStringLiteral("Нет")))
      << reader.buttons.join(QLatin1Char(',')).toStdString();

  QLineEdit edit(QStringLiteral("текст"));
  const QStringList editMenu = menuEntries(edit, edit.createStandardContextMenu());
  for (const char* entry : {"Отменить действие", "Повторить действие", "Вырезать", "Копировать", "Вставить",
                            "Удалить", "Выделить всё"})
    EXPECT_TRUE(editMenu.contains(QString::fromUtf8(entry)))
        << entry << " in " << editMenu.join(QLatin1Char(',')).toStdString();

  QPlainTextEdit memo(QStringLiteral("текст"));
  const QStringList memoMenu = menuEntries(memo, memo.createStandardContextMenu());
  EXPECT_TRUE(memoMenu.contains(QStringLiteral("Копировать"))) << memoMenu.join(QLatin1Char(',')).toStdString();
  // The absence of "Copy" shows the memo's menu is translated, not merely holding a Russian entry
  // beside the English one.
  EXPECT_FALSE(memoMenu.contains(QStringLiteral("Copy")));
}

TEST(QtTranslation, WithoutTheTranslationQtsEnglishTextsStay) {
  const Translations scope;
  const QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  // A folder with no translation file makes loading fail and leaves no translator installed.
  EXPECT_FALSE(app::loadQtTranslation(empty.path()));
  EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());

  BoxReader reader;
  ui::messageBoxes().question(nullptr, QStringLiteral("Parloven  ver 1.4"), QStringLiteral("Вопрос?"));
  ASSERT_TRUE(reader.seen);
  EXPECT_TRUE(reader.buttons.contains(QStringLiteral("Yes")));
  EXPECT_TRUE(reader.buttons.contains(QStringLiteral("No")));
}

TEST(QtTranslation, TheProgramsOwnTextsStayAsTheyAre) {
  if (!translationInstalled())
    GTEST_SKIP() << "qtbase_ru is not installed (Debian package qt6-translations-l10n)";
  const Translations scope;
  app::prepareApplication();
  // The error display's title and English messages are the program's, not Qt's.
  testsupport::RecordingBoxes boxes;
  ui::showError("Cannot open file /tmp/a");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Parloven  ver 1.4"));
  // The program's message gains a full stop and is shown untranslated.
  EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Cannot open file /tmp/a."));
  // A Russian translator is installed, so the unchanged texts above show that the program's own
  // texts do not go through it.
  EXPECT_FALSE(qApp->findChildren<QTranslator*>().isEmpty());
}

}  // namespace
