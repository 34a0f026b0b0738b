#include "ui/Unit2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

// Early skeleton: the interface is final, the window is being filled in.

namespace ui::help {
QStringList helpLines() { return {}; }
QColor gradientColor(int, int) { return {}; }
QImage drawGradient(int, int) { return {}; }
int panelLeft(int memoLeft, int edge) { return edge + memoLeft - 1; }
int panelWidth(int memoWidth, int vScroll, int edge) { return memoWidth - vScroll - 2 * edge + 1; }
QString asciiLower(const QString& text) { return text; }
QString siteUrl(const QString& site) { return site; }
QString mailUrl(const QString& mail, const QString&) { return mail; }
} // namespace ui::help

TForm2::TForm2(QWidget* parent) : TForm2(QApplication::applicationDisplayName(), parent) {}

TForm2::TForm2(const QString& appTitle, QWidget* parent)
    : QWidget(parent, Qt::Window), appTitle_(appTitle) {
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Помощь"));
  setFixedSize(392, 423);
}

void TForm2::showHelp() { show(); raise(); activateWindow(); }
void TForm2::Lab_SiteClick() {}
void TForm2::Lab_PostClick() {}
bool TForm2::eventFilter(QObject* w, QEvent* e) { return QWidget::eventFilter(w, e); }
void TForm2::keyPressEvent(QKeyEvent* e) { QWidget::keyPressEvent(e); }
void TForm2::closeEvent(QCloseEvent* e) { e->accept(); }
void TForm2::FormCreate() {}
bool TForm2::FormKeyDown(QKeyEvent*) { return false; }
