#include "ui/Unit1.h"

#include "ParlovenVersion.h"
#include "platform/IoError.h"
#include "run/RunCommands.h"
#include "ui/Appearance.h"
#include "ui/DirectoryListBox.h"
#include "ui/DriveComboBox.h"
#include "ui/ErrorDisplay.h"
#include "ui/FileListBox.h"
#include "ui/Fonts.h"
#include "ui/GroupBox.h"
#include "ui/InputDiscard.h"
#include "ui/LimitedLineEdit.h"
#include "ui/LineEdit.h"
#include "ui/Memo.h"
#include "ui/Unit2.h"
#include "ui/WidgetText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

const QColor kNavy(0, 0, 128);
// The edit fields' light grey, red = green = blue = 224: the colour value
// 14737632 (0xE0E0E0) of the window's design.
const QColor kFieldBackground(224, 224, 224);

template <typename W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

void setColours(QWidget* widget, const QColor& text, const QColor& base) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Base, base);
  widget->setPalette(palette);
}

// The fonts for a new device pixel ratio of the window's screen: the
// design's own at 1, scalable stand-ins at any other ratio. The labels that
// size themselves take the width of their text in the new font.
void applyFonts(TForm1& window, qreal devicePixelRatio) {
  window.setFont(ui::sansSerifFont(false, devicePixelRatio));
  const QFont buttonFont = ui::sansSerifFont(true, devicePixelRatio);
  for (QPushButton* b : {window.But_All, window.But_One, window.But_Help, window.But_Cancel})
    b->setFont(buttonFont);
  for (QLabel* l :
       {window.Lab_Drive, window.Lab_Dir, window.Lab_File, window.Lab_Mask, window.Lab_Find, window.Lab_Replace})
    l->resize(l->sizeHint().width(), l->height());
}

// The colours for the theme in use. The navy texts stand on the theme's
// button face while they read on it; on a dark face they get the design's
// light one, and the check boxes a white box for their navy mark. The
// buttons keep the theme's face and its window-text colour.
void applyColours(TForm1& window) {
  const QPalette theme = QApplication::palette();
  const QColor themedFace = theme.color(QPalette::Window);
  const QColor face = ui::readableBackground(themedFace, kNavy, ui::kButtonFace);

  QPalette palette;  // the roles set here; the others follow the theme
  palette.setColor(QPalette::WindowText, kNavy);
  palette.setColor(QPalette::Text, kNavy);
  palette.setColor(QPalette::ButtonText, kNavy);
  if (face != themedFace) {
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Base, ui::kWindowWhite);
    palette.setColor(QPalette::Light, ui::kEdgeLight);
    palette.setColor(QPalette::Midlight, ui::kEdgeMidlight);
    palette.setColor(QPalette::Mid, ui::kEdgeDark);
    palette.setColor(QPalette::Dark, ui::kEdgeDark);
    palette.setColor(QPalette::Shadow, ui::kEdgeShadow);
  }
  window.setPalette(palette);

  // The drive selector and the two lists: the background of their parent.
  // A selected item keeps the theme's highlight, darkened where the
  // theme's highlighted text would not read on it; so does the drive
  // selector's drop-down list, which draws with a palette of its own.
  QPalette drives = window.DCBox->palette();
  drives.setColor(QPalette::Button, face);
  drives.setColor(QPalette::Base, face);
  ui::setReadableSelection(drives, theme);
  window.DCBox->setPalette(drives);
  QPalette dropDown = window.DCBox->view()->palette();
  ui::setReadableSelection(dropDown, theme);
  window.DCBox->view()->setPalette(dropDown);
  for (QWidget* list : std::initializer_list<QWidget*>{window.DLBox, window.FLBox}) {
    setColours(list, kNavy, face);
    QPalette p = list->palette();
    ui::setReadableSelection(p, theme);
    list->setPalette(p);
  }

  // The theme's window-text colour of each state, so that a disabled button
  // (during a run) is drawn as the theme draws disabled text.
  for (QPushButton* b : {window.But_All, window.But_One, window.But_Help, window.But_Cancel}) {
    QPalette p = b->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      p.setColor(group, QPalette::ButtonText, theme.color(group, QPalette::WindowText));
    b->setPalette(p);
  }
}

// The process's current folder, or the root when it cannot be had.
std::string startFolder() {
  std::error_code ec;
  const std::filesystem::path cwd = std::filesystem::current_path(ec);
  return ec ? std::string("/") : cwd.string();
}

}  // namespace

TForm1::TForm1(settings::SettingsLocation settings, QWidget* parent)
    : QWidget(parent), settingsFile_(std::move(settings)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromLatin1(parloven::kTitle));
  createControls();

  // Before the settings: the process's current folder.
  try {
    DLBox->setDirectory(startFolder());
  } catch (const std::exception&) {
    try {
      DLBox->setDirectory("/");
    } catch (...) {
      ui::showError(std::current_exception());
    }
  }

  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createControls() {
  using namespace ui;
  const QSize client(kDesignedClientWidth, kDesignedClientHeight);
  const QSize pathBox(232, 356);
  const QSize textBox(336, 317);

  // The window: navy 11-pixel "MS Sans Serif" (scalable at a screen scale
  // other than 1) on the button face; the colours are set once every
  // control is there.
  setFont(sansSerifFont(false, devicePixelRatioF()));
  setMinimumSize(kMinOuterWidth - kFrameWidth, kMinOuterHeight - kFrameHeight);
  move(191, 106);
  resize(client);

  auto label = [](QWidget* parent, const char* name, const QString& text) {
    auto* l = named(new QLabel(text, parent), name);
    l->adjustSize();
    return l;
  };
  auto labelAt = [](QLabel* l, int x, int y) { return QRect(QPoint(x, y), l->size()); };

  // Folder with files.
  GBox_Path = named(new GroupBox(QStringLiteral("  Папка с файлами  "), this), "GBox_Path");
  anchors_.add(GBox_Path, QRect(8, 8, 232, 356), client, AnchorLeft | AnchorTop | AnchorBottom);

  Lab_Drive = label(GBox_Path, "Lab_Drive", QStringLiteral("Диск:"));
  anchors_.add(Lab_Drive, labelAt(Lab_Drive, 16, 16), pathBox, AnchorLeft | AnchorTop);

  DCBox = named(new DriveComboBox(GBox_Path), "DCBox");
  anchors_.add(DCBox, QRect(16, 32, 200, 19), pathBox, AnchorLeft | AnchorTop);

  Lab_Dir = label(GBox_Path, "Lab_Dir", QStringLiteral("Папка:"));
  anchors_.add(Lab_Dir, labelAt(Lab_Dir, 16, 56), pathBox, AnchorLeft | AnchorTop);

  DLBox = named(new DirectoryListBox(GBox_Path), "DLBox");
  DLBox->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  anchors_.add(DLBox, QRect(16, 74, 200, 80), pathBox, AnchorLeft | AnchorTop);

  Lab_File = label(GBox_Path, "Lab_File", QStringLiteral("Файлы:"));
  anchors_.add(Lab_File, labelAt(Lab_File, 16, 160), pathBox, AnchorLeft | AnchorTop);

  Lab_Count = named(new QLabel(GBox_Path), "Lab_Count");
  Lab_Count->setAlignment(Qt::AlignRight | Qt::AlignTop);
  anchors_.add(Lab_Count, QRect(94, 160, 120, 13), pathBox, AnchorLeft | AnchorTop);

  FLBox = named(new FileListBox(GBox_Path), "FLBox");
  FLBox->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  anchors_.add(FLBox, QRect(16, 176, 200, 124), pathBox, AnchorLeft | AnchorTop);

  Lab_Mask = label(GBox_Path, "Lab_Mask", QStringLiteral("Тип файлов:"));
  anchors_.add(Lab_Mask, labelAt(Lab_Mask, 16, 308), pathBox, AnchorLeft | AnchorBottom);

  Edit_Mask = named(new LimitedLineEdit(kMaskMaxTyped, GBox_Path), "Edit_Mask");
  setColours(Edit_Mask, kNavy, kFieldBackground);
  Edit_Mask->setProgramText(QStringLiteral("*.*"));
  anchors_.add(Edit_Mask, QRect(16, 326, 200, 20), pathBox, AnchorLeft | AnchorBottom);

  DLBox->setFileList(FLBox);
  DCBox->setDirectoryList(DLBox);

  // Text.
  GBox_Text = named(new GroupBox(QStringLiteral("  Текст  "), this), "GBox_Text");
  anchors_.add(GBox_Text, QRect(248, 8, 336, 317), client, AnchorLeft | AnchorTop | AnchorRight | AnchorBottom);

  Lab_Find = label(GBox_Text, "Lab_Find", QStringLiteral("Найти:"));
  anchors_.add(Lab_Find, labelAt(Lab_Find, 16, 16), textBox, AnchorLeft | AnchorTop);

  // The memo lies under the edit that covers it.
  Memo_Find = named(new Memo(GBox_Text), "Memo_Find");
  setColours(Memo_Find, kNavy, kFieldBackground);
  anchors_.add(Memo_Find, QRect(16, 32, 304, 88), textBox, AnchorLeft | AnchorTop | AnchorRight);

  Edit_Find = named(new LineEdit(GBox_Text), "Edit_Find");
  setColours(Edit_Find, kNavy, kFieldBackground);
  anchors_.add(Edit_Find, QRect(16, 32, 304, 24), textBox, AnchorLeft | AnchorTop | AnchorRight);

  Lab_Replace = label(GBox_Text, "Lab_Replace", QStringLiteral("Заменить:"));
  anchors_.add(Lab_Replace, labelAt(Lab_Replace, 16, 128), textBox, AnchorLeft | AnchorTop);

  Memo_Replace = named(new Memo(GBox_Text), "Memo_Replace");
  setColours(Memo_Replace, kNavy, kFieldBackground);
  anchors_.add(Memo_Replace, QRect(16, 144, 304, 88), textBox, AnchorLeft | AnchorTop | AnchorRight);

  Edit_Replace = named(new LineEdit(GBox_Text), "Edit_Replace");
  setColours(Edit_Replace, kNavy, kFieldBackground);
  anchors_.add(Edit_Replace, QRect(16, 144, 304, 24), textBox, AnchorLeft | AnchorTop | AnchorRight);

  CBox_Case = named(new QCheckBox(QStringLiteral("Учитывать регистр"), GBox_Text), "CBox_Case");
  anchors_.add(CBox_Case, QRect(16, 288, 136, 16), textBox, AnchorLeft | AnchorBottom);

  CBox_Multiline = named(new QCheckBox(QStringLiteral("Многострочный поиск"), GBox_Text), "CBox_Multiline");
  anchors_.add(CBox_Multiline, QRect(160, 288, 136, 16), textBox, AnchorLeft | AnchorBottom);

  // Buttons: bold, in the system's window-text colour.
  const QFont buttonFont = sansSerifFont(true, devicePixelRatioF());
  auto button = [&](const char* name, const QString& caption, const QRect& place) {
    auto* b = named(new QPushButton(caption, this), name);
    b->setFont(buttonFont);
    b->setAutoDefault(false);
    b->setDefault(false);
    anchors_.add(b, place, client, AnchorLeft | AnchorBottom);
    return b;
  };
  But_All = button("But_All", QStringLiteral("Все файлы"), QRect(248, 332, 88, 32));
  But_One = button("But_One", QStringLiteral("Выбранный"), QRect(336, 332, 88, 32));
  But_Help = button("But_Help", QStringLiteral("Помощь"), QRect(424, 332, 80, 32));
  But_Cancel = button("But_Cancel", QStringLiteral("Закрыть"), QRect(504, 332, 80, 32));

  // Fonts for the screen's scale and colours for the theme, now and again
  // whenever either changes.
  applyColours(*this);
  new ui::AppearanceWatch(this, [this, ratio = devicePixelRatioF(), theme = QApplication::palette()]() mutable {
    if (devicePixelRatioF() != ratio) {
      ratio = devicePixelRatioF();
      applyFonts(*this, ratio);
    }
    if (QApplication::palette() != theme) {
      theme = QApplication::palette();
      applyColours(*this);
    }
  });

  // Names for screen readers: a control's caption, or the label in front of
  // it; the labels point at their fields.
  const std::pair<QWidget*, QLabel*> labelled[] = {
      {DCBox, Lab_Drive},    {DLBox, Lab_Dir},      {FLBox, Lab_File},           {Edit_Mask, Lab_Mask},
      {Edit_Find, Lab_Find}, {Memo_Find, Lab_Find}, {Edit_Replace, Lab_Replace}, {Memo_Replace, Lab_Replace}};
  for (const auto& [field, caption] : labelled) field->setAccessibleName(caption->text());
  for (QGroupBox* box : {GBox_Path, GBox_Text}) box->setAccessibleName(box->title().trimmed());
  for (QAbstractButton* b :
       std::initializer_list<QAbstractButton*>{CBox_Case, CBox_Multiline, But_All, But_One, But_Help, But_Cancel})
    b->setAccessibleName(b->text());
  Lab_Drive->setBuddy(DCBox);
  Lab_Dir->setBuddy(DLBox);
  Lab_File->setBuddy(FLBox);
  Lab_Mask->setBuddy(Edit_Mask);
  labelTextFields();
  connect(CBox_Multiline, &QCheckBox::toggled, this, [this] { labelTextFields(); });

  // Keyboard focus order.
  QWidget* order[] = {DLBox,        FLBox,     Edit_Mask,      DCBox,   Edit_Find, Edit_Replace, Memo_Find,
                      Memo_Replace, CBox_Case, CBox_Multiline, But_All, But_One,   But_Help,     But_Cancel};
  for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  DLBox->setFocus();

  connect(CBox_Multiline, &QCheckBox::toggled, this, ui::guarded([this] { CBox_MultilineClick(); }));
  connect(DLBox, &ui::DirectoryListBox::directoryChanged, this, ui::guarded([this] { DLBoxChange(); }));
  connect(Edit_Mask, &QLineEdit::textChanged, this, ui::guarded([this] { Edit_MaskChange(); }));
  connect(But_All, &QPushButton::clicked, this, ui::guarded([this] { But_AllClick(); }));
  connect(But_One, &QPushButton::clicked, this, ui::guarded([this] { But_OneClick(); }));
  connect(But_Help, &QPushButton::clicked, this, ui::guarded([this] { But_HelpClick(); }));
  connect(But_Cancel, &QPushButton::clicked, this, ui::guarded([this] { But_CancelClick(); }));
}

void TForm1::labelTextFields() {
  const bool multi = CBox_Multiline->isChecked();
  Lab_Find->setBuddy(multi ? static_cast<QWidget*>(Memo_Find) : Edit_Find);
  Lab_Replace->setBuddy(multi ? static_cast<QWidget*>(Memo_Replace) : Edit_Replace);
}

void TForm1::FormCreate() {
  // 1. The one-line fields are shown.
  CBox_MultilineClick();
  // 2. The settings. Should they fail, the window still gets the rest of its
  //    creation, so that it works with what it has.
  try {
    applySettings(settingsFile_.load());
  } catch (...) {
    ui::showError(std::current_exception());
  }
  // 3. The count label.
  DLBoxChange();
  // 4. The text buffer every run uses.
  textBuffer_ = std::make_unique<engine::TextBuffer>();
}

void TForm1::FormResize() {
  anchors_.apply();

  const int labFileTop = GBox_Path->height() / 2;
  Lab_File->move(Lab_File->x(), labFileTop);
  Lab_Count->move(Lab_Count->x(), labFileTop);
  const int flBoxTop = labFileTop + 16;
  FLBox->setGeometry(FLBox->x(), flBoxTop, FLBox->width(), Lab_Mask->y() - flBoxTop - 8);
  DLBox->setGeometry(DLBox->x(), DLBox->y(), DLBox->width(), Lab_Count->y() - DLBox->y() - 8);

  const int labReplaceTop = GBox_Text->height() / 2 - 8;
  Lab_Replace->move(Lab_Replace->x(), labReplaceTop);
  const int replaceTop = labReplaceTop + 16;
  Edit_Replace->move(Edit_Replace->x(), replaceTop);
  const int memoHeight = labReplaceTop - Memo_Find->y() - 8;
  Memo_Replace->setGeometry(Memo_Replace->x(), replaceTop, Memo_Replace->width(), memoHeight);
  Memo_Find->setGeometry(Memo_Find->x(), Memo_Find->y(), Memo_Find->width(), memoHeight);
}

void TForm1::CBox_MultilineClick() {
  if (CBox_Multiline->isChecked()) {
    Edit_Find->hide();
    Edit_Replace->hide();
    Memo_Find->show();
    Memo_Replace->show();
    Memo_Find->setText(Edit_Find->text());
    Memo_Replace->setText(Edit_Replace->text());
  } else {
    Edit_Find->show();
    Edit_Replace->show();
    Memo_Find->hide();
    Memo_Replace->hide();
    Edit_Find->setText(Memo_Find->firstLine());
    Edit_Replace->setText(Memo_Replace->firstLine());
  }
}

void TForm1::DLBoxChange() { Lab_Count->setText(QStringLiteral("Всего %1 файла(ов)").arg(FLBox->count())); }

void TForm1::Edit_MaskChange() { FLBox->setMask(Edit_Mask->text()); }

void TForm1::But_AllClick() { run::runAllFiles(*this, *textBuffer_); }

void TForm1::But_OneClick() {
  // The job takes no input either: what was clicked or typed while it worked
  // is taken in and thrown away afterwards, also when it failed, so that one
  // click makes one run here too.
  std::exception_ptr error;
  try {
    run::runSelectedFile(*this, *textBuffer_);
  } catch (...) {
    error = std::current_exception();
  }
  ui::InputDiscard().drain();
  if (error) std::rethrow_exception(error);
}

void TForm1::But_HelpClick() {
  if (help_) help_->showHelp();
}

void TForm1::But_CancelClick() { close(); }

void TForm1::FormClose() {
  // A settings file that cannot be written is reported once; the window
  // closes all the same, so the user is never kept from leaving.
  try {
    settingsFile_.save(currentSettings());
  } catch (...) {
    ui::showError(std::current_exception());
  }
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    DLBox->setFocus();
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (running_) {  // no close while an all-files run works
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape &&
      !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
    But_Cancel->click();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The file list.

int TForm1::fileCount() const { return FLBox->count(); }
int TForm1::selectedIndex() const { return FLBox->selectedIndex(); }
void TForm1::setSelectedIndex(int index) { FLBox->setSelectedIndex(index); }
void TForm1::selectFirst() { FLBox->selectFirst(); }
std::string TForm1::selectedFullPath() const { return FLBox->selectedFullPath(); }
int TForm1::findName(std::string_view name) const {
  return FLBox->findName(ui::toFileSystem(ui::fromCp1251(name)));
}
void TForm1::refreshFileList() { FLBox->refresh(); }

// Control texts.

std::string TForm1::editFindText() const { return ui::fieldText(Edit_Find->text()); }
std::string TForm1::editReplaceText() const { return ui::fieldText(Edit_Replace->text()); }
std::string TForm1::memoFindText() const { return ui::fieldText(Memo_Find->text()); }
std::string TForm1::memoReplaceText() const { return ui::fieldText(Memo_Replace->text()); }
std::string TForm1::maskText() const { return ui::fieldText(Edit_Mask->text()); }

void TForm1::setEditFindText(const std::string& text) { Edit_Find->setText(ui::fromCp1251(text)); }
void TForm1::setEditReplaceText(const std::string& text) { Edit_Replace->setText(ui::fromCp1251(text)); }
void TForm1::setMemoFindText(const std::string& text) { Memo_Find->setText(ui::fromCp1251(text)); }
void TForm1::setMemoReplaceText(const std::string& text) { Memo_Replace->setText(ui::fromCp1251(text)); }
void TForm1::setMaskText(const std::string& mask) { Edit_Mask->setProgramText(ui::fromCp1251(mask)); }
bool TForm1::caseChecked() const { return CBox_Case->isChecked(); }
void TForm1::setCaseChecked(bool checked) { CBox_Case->setChecked(checked); }
bool TForm1::multilineChecked() const { return CBox_Multiline->isChecked(); }
void TForm1::setMultilineChecked(bool checked) { CBox_Multiline->setChecked(checked); }

std::string TForm1::folder() const { return DLBox->directory(); }
void TForm1::setFolder(const std::string& path) { DLBox->setDirectory(path); }

// Prompts.

void TForm1::showInformation(std::string_view text) {
  ui::messageBoxes().information(this, windowTitle(), ui::fromCp1251(text));
}

run::Answer TForm1::askQuestion(std::string_view text) {
  return ui::messageBoxes().question(this, windowTitle(), ui::fromCp1251(text)) ? run::Answer::Yes
                                                                                : run::Answer::No;
}

// The run.

void TForm1::setControlsEnabled(bool enabled) {
  for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!control->isWindow() && control->objectName() != QLatin1String("But_Cancel"))
      control->setEnabled(enabled);
  }
}

void TForm1::setBusy(bool busy) {
  if (busy == running_) return;
  if (busy) {
    running_ = true;
    inputDiscard_ = std::make_unique<ui::InputDiscard>();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return;
  }
  // What was clicked, typed or turned during the run is taken in and thrown
  // away before the window takes input again: one click, one run.
  inputDiscard_->drain();
  inputDiscard_.reset();
  QApplication::restoreOverrideCursor();
  running_ = false;
}

void TForm1::repaintNow() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// Bounds: outer size = client size + the frame.

settings::Rect TForm1::bounds() const {
  const QPoint p = pos();
  return settings::Rect{p.x(), p.y(), p.x() + width() + kFrameWidth, p.y() + height() + kFrameHeight};
}

void TForm1::setBounds(const settings::Rect& rect) {
  // The minimum size holds. A window larger than the whole desktop (a damaged
  // settings file) is cut to it rather than given a giant backing store; a
  // position off the screen stays off the screen.
  QSize most(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (const QScreen* s = screen()) most = s->virtualSize() + QSize(kFrameWidth, kFrameHeight);
  const qint64 width = static_cast<qint64>(rect.right) - rect.left - kFrameWidth;
  const qint64 height = static_cast<qint64>(rect.bottom) - rect.top - kFrameHeight;
  const auto place = [](std::int32_t v) {
    return static_cast<int>(std::clamp<qint64>(v, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  };
  move(place(rect.left), place(rect.top));
  resize(static_cast<int>(std::clamp<qint64>(width, minimumWidth(), std::max(minimumWidth(), most.width()))),
         static_cast<int>(std::clamp<qint64>(height, minimumHeight(), std::max(minimumHeight(), most.height()))));
}

// The settings.

settings::Settings TForm1::currentSettings() const {
  settings::Settings s;
  s.folder = folder();
  s.maskText = maskText();
  s.caseChecked = caseChecked();
  s.multilineChecked = multilineChecked();
  s.editFindText = editFindText();
  s.editReplaceText = editReplaceText();
  s.memoFindText = memoFindText();
  s.memoReplaceText = memoReplaceText();
  // A maximized window leaves the stored bounds as they are.
  if (isMaximized())
    s.bounds.reset();
  else
    s.bounds = bounds();
  return s;
}

void TForm1::applySettings(const settings::Settings& s) {
  if (s.folder) {
    try {
      setFolder(*s.folder);
    } catch (const platform::IoError&) {
      // A folder that exists but cannot be entered counts as missing: the
      // start-up folder stays and the rest of the settings still apply.
    }
  }
  setMaskText(s.maskText);
  setCaseChecked(s.caseChecked);
  // The mode switch runs here, on the one-line texts the window had before.
  setMultilineChecked(s.multilineChecked);
  setEditFindText(s.editFindText);
  setEditReplaceText(s.editReplaceText);
  if (s.memoFindText) setMemoFindText(*s.memoFindText);
  if (s.memoReplaceText) setMemoReplaceText(*s.memoReplaceText);
  if (s.bounds) setBounds(*s.bounds);
}
