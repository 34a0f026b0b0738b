#include "ui/Unit2.h"

#include "ui/Appearance.h"
#include "ui/Fonts.h"
#include "ui/QtKeys.h"
#include "ui/WidgetText.h"
#include "window/HelpDesign.h"
#include "window/Texts.h"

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

namespace help = window::help;

namespace {

QRect qRect(const window::Rect& r) { return QRect(r.x, r.y, r.width, r.height); }

// Hands an address to the desktop's default program. The address is parsed
// strictly as already encoded text, so "%20" reaches the handler unchanged.
void openAddress(const std::string& address) {
  QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode));
}

void setTextColour(QWidget* widget, const window::Colour& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, ui::qColor(colour));
  palette.setColor(QPalette::Text, ui::qColor(colour));
  widget->setPalette(palette);
}

}  // namespace

QImage TForm2::drawGradient(int w, int h) {
  if (w <= 0 || h <= 0) return QImage();
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(ui::qColor(window::kTeal));
  QPainter painter(&image);
  // Rows 0..h inclusive; row h lies just below the image and is clipped.
  for (int y = 0; y <= h; ++y) painter.fillRect(0, y, w, 1, ui::qColor(help::gradientColour(y, h)));
  return image;
}

TForm2::TForm2(QWidget* parent) : TForm2(ui::fromUtf8(window::kTitle), parent) {}

TForm2::TForm2(const QString& appTitle, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      appTitle_(appTitle) {
  // Never keeps the program alive: it ends when the main window closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(ui::fromUtf8(help::kCaption));
  setFixedSize(help::kClient.width, help::kClient.height);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(0, 0, help::kClient.width, help::kClient.height);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QPalette memoPalette = Memo1->palette();
  memoPalette.setColor(QPalette::Base, ui::qColor(help::kTextBackground));
  memoPalette.setColor(QPalette::Text, ui::qColor(help::kTextColour));
  Memo1->setPalette(memoPalette);
  QStringList lines;
  for (const std::string& line : help::helpLines()) lines << ui::fromUtf8(line);
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));

  Pan_Info = new QFrame(this);
  Pan_Info->setGeometry(qRect(help::kPanel));
  Pan_Info->setFrameStyle(QFrame::Box | QFrame::Plain);
  Pan_Info->setLineWidth(1);
  Pan_Info->setAutoFillBackground(true);
  QPalette panelPalette = Pan_Info->palette();
  panelPalette.setColor(QPalette::Window, ui::qColor(help::kTextBackground));
  panelPalette.setColor(QPalette::WindowText, ui::qColor(help::kPanelFrame));
  Pan_Info->setPalette(panelPalette);

  Img_Info = new QLabel(Pan_Info);
  Img_Info->setGeometry(Pan_Info->contentsRect());

  Lab_PName = new QLabel(Img_Info);
  Lab_PName->setGeometry(qRect(help::kTitleLabel));
  Lab_PName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Lab_PName->setTextFormat(Qt::PlainText);
  setTextColour(Lab_PName, help::kTitleColour);

  Lab_TownDate = new QLabel(Img_Info);
  Lab_TownDate->setGeometry(qRect(help::kTownDateLabel));
  Lab_TownDate->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Lab_TownDate->setTextFormat(Qt::PlainText);
  setTextColour(Lab_TownDate, help::kTownDateColour);

  Lab_Site = new QLabel(Img_Info);
  Lab_Site->setGeometry(qRect(help::kSiteLabel));
  Lab_Post = new QLabel(Img_Info);
  Lab_Post->setGeometry(qRect(help::kPostLabel));
  for (QLabel* link : {Lab_Site, Lab_Post}) {
    link->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    link->setCursor(Qt::PointingHandCursor);
    link->setTextFormat(Qt::PlainText);
    setTextColour(link, help::kLinkColour);
  }
  Lab_Post->setText(ui::fromUtf8(help::kMakerName));

  // The fonts for the scale of the window's screen.
  applyFonts(devicePixelRatioF());

  // For screen readers and the keyboard: the text is "help"; Tab reaches the
  // two links after it, and Enter or Space opens the one that has the focus.
  Memo1->setAccessibleName(ui::fromUtf8(help::kCaption));
  for (QLabel* link : {Lab_Site, Lab_Post}) link->setFocusPolicy(Qt::TabFocus);
  setTabOrder(Memo1, Lab_Site);
  setTabOrder(Lab_Site, Lab_Post);

  FormCreate();

  new ui::AppearanceWatch(this, [this] {
    if (devicePixelRatioF() != fontsRatio_) applyFonts(devicePixelRatioF());
  });
}

void TForm2::applyFonts(qreal ratio) {
  fontsRatio_ = ratio;
  setFont(ui::sansSerifFont(false, ratio));
  const QFont tahoma = ui::tahomaFont(help::kTextHeight, ratio);
  Memo1->setFont(tahoma);
  Lab_PName->setFont(ui::timesFont(help::kTitleHeight, true, ratio));
  Lab_TownDate->setFont(tahoma);
  // The place at the left end and the date at the right end, for the
  // letter widths of this font.
  const QFontMetrics metrics = Lab_TownDate->fontMetrics();
  Lab_TownDate->setText(ui::fromUtf8(help::spreadToEnds(
      help::kTownName, help::kReleaseDate,
      [&](const std::string& text) { return metrics.horizontalAdvance(ui::fromUtf8(text)); },
      Lab_TownDate->width())));
  QFont linkFont = tahoma;
  linkFont.setUnderline(true);
  for (QLabel* link : {Lab_Site, Lab_Post}) link->setFont(linkFont);
}

void TForm2::FormCreate() {
  // 1. The program's title; 2. the web address and the two hints.
  Lab_PName->setText(appTitle_);
  Lab_Site->setText(ui::fromUtf8(help::kSiteAddress));
  Lab_Site->setToolTip(ui::fromUtf8(help::siteHint()));
  Lab_Post->setToolTip(ui::fromUtf8(help::mailHint()));
  Lab_Site->setAccessibleDescription(ui::fromUtf8(help::oneLineHint(help::siteHint())));
  Lab_Post->setAccessibleDescription(ui::fromUtf8(help::oneLineHint(help::mailHint())));
  for (QLabel* link : {Lab_Site, Lab_Post}) link->setAccessibleName(link->text());

  // 3. The panel sits inside the memo's sunken edge, clear of its scroll bar.
  const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Memo1);
  const int vScroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Memo1->verticalScrollBar());
  Pan_Info->setGeometry(help::panelLeft(Memo1->x(), edge), help::kPanel.y,
                        help::panelWidth(Memo1->width(), vScroll, edge), help::kPanel.height);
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

void TForm2::Lab_SiteClick() { openAddress(help::siteUrl(help::kSiteAddress)); }

void TForm2::Lab_PostClick() { openAddress(help::mailUrl(help::kMailAddress, ui::toUtf8(appTitle_))); }

bool TForm2::FormKeyDown(QKeyEvent* event) {
  if (!help::hidesHelp(ui::keyOf(event))) return false;  // other keys pass on
  close();                                               // hides it
  return true;
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (FormKeyDown(key)) return true;
      if (help::opensLink(ui::keyOf(key), ui::modifiersOf(key->modifiers()))) {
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
