#include "ui/Unit2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/Appearance.h"
#include "ui/Fonts.h"

namespace ui::help {

namespace {

// Client area of the window and the panel's designed top and height.
constexpr int kClientWidth = 392;
constexpr int kClientHeight = 423;
constexpr int kPanelTop = 1;
constexpr int kPanelHeight = 74;

// Place and month of the release, shown at the two ends of Lab_TownDate.
const char* const kTownName = "Земля";
const char* const kReleaseDate = "декабрь 2026";

const QColor kTeal(0, 128, 128);
const QColor kYellow(255, 255, 0);
const QColor kAqua(0, 255, 255);
const QColor kLime(0, 255, 0);

// Nearest integer, exact halves going to the even neighbour; independent of
// the floating-point environment's rounding mode.
double roundHalfEven(double x) {
  const double lower = std::floor(x);
  const double fraction = x - lower;
  if (fraction > 0.5) return lower + 1;
  if (fraction < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1;
}

// `left` at the left end and `right` at the right end of a line `width`
// pixels wide, padded with spaces between them.
QString spreadToEnds(const QString& left, const QString& right, const QFontMetrics& metrics, int width) {
  if (left.isEmpty()) return right;
  QString text = left + QLatin1Char(' ') + right;
  while (metrics.horizontalAdvance(text + QLatin1Char(' ')) <= width) text.insert(left.size(), QLatin1Char(' '));
  return text;
}

void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

}  // namespace

QStringList helpLines() {
  QStringList lines;
  for (int i = 0; i < 6; ++i) lines << QString();  // under the panel
  lines << QStringLiteral("   Программа предназначена для поиска и замены ")
        << QStringLiteral("однострочного или многострочного фрагмента текста в ")
        << QStringLiteral("одном или сразу в нескольких текстовых файлах.") << QString()
        << QStringLiteral("   Для замены текста во всех файлах заданной папки:")
        << QStringLiteral("   - Выберите папку с группой файлов.")
        << QStringLiteral("   - Введите тип файлов выбранной папки.")
        << QStringLiteral("   - Введите текст, который надо заменить.")
        << QStringLiteral("   - Введите текст, которым надо заменить.")
        << QStringLiteral("   - Укажите, надо ли учитывать регистр.")
        << QStringLiteral("   - Нажмите кнопку \"Все файлы\".") << QString()
        << QStringLiteral("   Для замены текста в одном файле :")
        << QStringLiteral("   - Выберите папку с нужным файлов.")
        << QStringLiteral("   - Введите тип файла в выбранной папке") << QStringLiteral("     (не обязательно).")
        << QStringLiteral("   - Выберите нужный файл.")
        << QStringLiteral("   - Введите текст, который надо заменить.")
        << QStringLiteral("   - Введите текст, которым надо заменить.")
        << QStringLiteral("   - Укажите, надо ли учитывать регистр.")
        << QStringLiteral("   - Нажмите кнопку \"Выбранный\".");
  for (int i = 0; i < 3; ++i) lines << QString();
  lines << QStringLiteral("   (c) Parloven, 2026");
  return lines;
}

QColor gradientColor(int y, int h) {
  if (h <= 0) return kTeal;  // no rows to shade
  const double shade = std::clamp(roundHalfEven((1.0 - double(y) / double(h)) * 255.0), 0.0, 255.0);
  const auto d = static_cast<std::uint8_t>(shade);
  return QColor(d / 2, 128 - d / 2, 128);
}

QImage drawGradient(int w, int h) {
  if (w <= 0 || h <= 0) return QImage();
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(kTeal);
  QPainter painter(&image);
  // Rows 0..h inclusive; row h lies just below the image and is clipped.
  for (int y = 0; y <= h; ++y) painter.fillRect(0, y, w, 1, gradientColor(y, h));
  return image;
}

int panelLeft(int memoLeft, int edge) { return edge + memoLeft - 1; }

int panelWidth(int memoWidth, int vScroll, int edge) { return memoWidth - vScroll - 2 * edge + 1; }

QString asciiLower(const QString& text) {
  QString result = text;
  for (QChar& c : result)
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + ('a' - 'A'));
  return result;
}

QString siteUrl(const QString& site) { return QStringLiteral("http://") + asciiLower(site); }

QString mailUrl(const QString& mail, const QString& title) {
  QString subject = title;
  subject.replace(QLatin1Char(' '), QStringLiteral("%20"));
  return QStringLiteral("mailto:") + asciiLower(mail) + QStringLiteral("?subject=") + subject;
}

}  // namespace ui::help

namespace {

// Hands an address to the desktop's default program. The address is parsed
// strictly as already encoded text, so "%20" reaches the handler unchanged.
void openAddress(const QString& address) {
  QDesktopServices::openUrl(QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode));
}

}  // namespace

TForm2::TForm2(QWidget* parent) : TForm2(QApplication::applicationDisplayName(), parent) {}

TForm2::TForm2(const QString& appTitle, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      appTitle_(appTitle) {
  using namespace ui::help;
  // Never keeps the program alive: it ends when the main window closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Помощь"));
  setFixedSize(kClientWidth, kClientHeight);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(0, 0, kClientWidth, kClientHeight);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QPalette memoPalette = Memo1->palette();
  memoPalette.setColor(QPalette::Base, kTeal);
  memoPalette.setColor(QPalette::Text, kYellow);
  Memo1->setPalette(memoPalette);
  Memo1->setPlainText(helpLines().join(QLatin1Char('\n')));

  Pan_Info = new QFrame(this);
  Pan_Info->setGeometry(1, kPanelTop, 373, kPanelHeight);
  Pan_Info->setFrameStyle(QFrame::Box | QFrame::Plain);
  Pan_Info->setLineWidth(1);
  Pan_Info->setAutoFillBackground(true);
  QPalette panelPalette = Pan_Info->palette();
  panelPalette.setColor(QPalette::Window, kTeal);
  panelPalette.setColor(QPalette::WindowText, Qt::black);
  Pan_Info->setPalette(panelPalette);

  Img_Info = new QLabel(Pan_Info);
  Img_Info->setGeometry(Pan_Info->contentsRect());

  Lab_PName = new QLabel(Img_Info);
  Lab_PName->setGeometry(0, 8, 371, 24);
  Lab_PName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Lab_PName->setTextFormat(Qt::PlainText);
  setTextColour(Lab_PName, kAqua);

  Lab_TownDate = new QLabel(Img_Info);
  Lab_TownDate->setGeometry(8, 40, 354, 14);
  Lab_TownDate->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Lab_TownDate->setTextFormat(Qt::PlainText);
  setTextColour(Lab_TownDate, kYellow);

  Lab_Site = new QLabel(Img_Info);
  Lab_Site->setGeometry(96, 32, 176, 16);
  Lab_Post = new QLabel(Img_Info);
  Lab_Post->setGeometry(96, 52, 176, 16);
  for (QLabel* link : {Lab_Site, Lab_Post}) {
    link->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    link->setCursor(Qt::PointingHandCursor);
    link->setTextFormat(Qt::PlainText);
    setTextColour(link, kLime);
  }
  Lab_Post->setText(QString::fromUtf8(kMakerName));

  // The fonts for the scale of the window's screen.
  applyFonts(devicePixelRatioF());

  // For screen readers and the keyboard: the text is "help"; Tab reaches the
  // two links after it, and Enter or Space opens the one that has the focus.
  Memo1->setAccessibleName(QStringLiteral("Помощь"));
  for (QLabel* link : {Lab_Site, Lab_Post}) link->setFocusPolicy(Qt::TabFocus);
  setTabOrder(Memo1, Lab_Site);
  setTabOrder(Lab_Site, Lab_Post);

  FormCreate();

  new ui::AppearanceWatch(this, [this] {
    if (devicePixelRatioF() != fontsRatio_) applyFonts(devicePixelRatioF());
  });
}

void TForm2::applyFonts(qreal ratio) {
  using namespace ui::help;
  fontsRatio_ = ratio;
  setFont(ui::sansSerifFont(false, ratio));
  const QFont tahoma = ui::tahomaFont(12, ratio);
  Memo1->setFont(tahoma);
  Lab_PName->setFont(ui::timesFont(19, true, ratio));
  Lab_TownDate->setFont(tahoma);
  // The place at the left end and the date at the right end, for the
  // letter widths of this font.
  Lab_TownDate->setText(spreadToEnds(QString::fromUtf8(kTownName), QString::fromUtf8(kReleaseDate),
                                     Lab_TownDate->fontMetrics(), Lab_TownDate->width()));
  QFont linkFont = tahoma;
  linkFont.setUnderline(true);
  for (QLabel* link : {Lab_Site, Lab_Post}) link->setFont(linkFont);
}

void TForm2::FormCreate() {
  using namespace ui::help;
  // 1. The program's title; 2. the web address and the two hints.
  Lab_PName->setText(appTitle_);
  const QString site = QString::fromUtf8(kSiteAddress);
  const QString mail = QString::fromUtf8(kMailAddress);
  Lab_Site->setText(site);
  Lab_Site->setToolTip(QStringLiteral("Посетить сайт автора:\r\n") + site);
  Lab_Post->setToolTip(QStringLiteral("Написать автору:\r\n") + mail);
  for (QLabel* link : {Lab_Site, Lab_Post}) {
    link->setAccessibleName(link->text());
    link->setAccessibleDescription(link->toolTip().replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
  }

  // 3. The panel sits inside the memo's sunken edge, clear of its scroll bar.
  const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Memo1);
  const int vScroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Memo1->verticalScrollBar());
  Pan_Info->setGeometry(panelLeft(Memo1->x(), edge), kPanelTop, panelWidth(Memo1->width(), vScroll, edge),
                        kPanelHeight);
  Img_Info->setGeometry(Pan_Info->contentsRect());

  // 4. The gradient, one line per row.
  gradient_ = drawGradient(Img_Info->width(), Img_Info->height());
  Img_Info->setPixmap(QPixmap::fromImage(gradient_));

  // Key preview: the window sees every key before its controls; the links
  // take their clicks here too.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void TForm2::centreOnDesktop() {
  QScreen* desktop = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!desktop) return;
  QRect frame(QPoint(0, 0), frameGeometry().size());
  frame.moveCenter(desktop->availableGeometry().center());
  move(frame.topLeft());  // a window's position is its frame's
}

void TForm2::showHelp() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  if (placed_) {
    show();  // keeps the place it had when hidden
  } else {
    centreOnDesktop();
    show();
    // The frame's size is known only once the window is shown.
    centreOnDesktop();
    placed_ = true;
  }
  raise();
  activateWindow();
}

void TForm2::Lab_SiteClick() { openAddress(ui::help::siteUrl(QString::fromUtf8(ui::help::kSiteAddress))); }

void TForm2::Lab_PostClick() {
  openAddress(ui::help::mailUrl(QString::fromUtf8(ui::help::kMailAddress), appTitle_));
}

bool TForm2::FormKeyDown(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return false;  // other keys pass on
  close();                                           // hides it
  return true;
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (FormKeyDown(key)) return true;
      const bool press =
          key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
      if (press && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (watched == Lab_Site) {
          Lab_SiteClick();
          return true;
        }
        if (watched == Lab_Post) {
          Lab_PostClick();
          return true;
        }
      }
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      auto* label = qobject_cast<QLabel*>(watched);
      if (mouse->button() == Qt::LeftButton && label && label->rect().contains(mouse->position().toPoint())) {
        if (label == Lab_Site) {
          Lab_SiteClick();
          return true;
        }
        if (label == Lab_Post) {
          Lab_PostClick();
          return true;
        }
      }
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  if (FormKeyDown(event)) return;
  QWidget::keyPressEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event) {
  // Accepting a close of a window without WA_DeleteOnClose only hides it:
  // the window, its text and its scroll position live on.
  event->accept();
}
