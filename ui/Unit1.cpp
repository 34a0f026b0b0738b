/*
 * Builds the main window's widgets from window::mainControls, keeps them in controls_ indexed by
 * ControlId, and hands the user's actions to window::MainPresenter, which drives the window back
 * through the MainView methods at the end of the file. The presenter is made only after every
 * controls_ slot is filled. Texts and ticks the presenter sets run under presenterSets_, so the
 * widgets' change signals are not reported back as the user's edits. Layout, fonts and colours
 * come from the window design functions and are reapplied on resize, on a change of screen scale
 * and on a change of theme.
 */
#include "ui/Unit1.h"

#include "ui/Appearance.h"
#include "ui/DirectoryListBox.h"
#include "ui/ErrorDisplay.h"
#include "ui/FileListBox.h"
#include "ui/Fonts.h"
#include "ui/GroupBox.h"
#include "ui/InputDiscard.h"
#include "ui/LimitedLineEdit.h"
#include "ui/LineEdit.h"
#include "ui/Memo.h"
#include "ui/QtKeys.h"
#include "ui/Unit2.h"
#include "ui/WidgetText.h"
#include "window/Colours.h"
#include "window/Texts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <initializer_list>
#include <utility>

using window::ControlId;
using window::ControlKind;

namespace {

QRect qRect(const window::Rect& r) { return QRect(r.x, r.y, r.width, r.height); }

// Changes only the text and base roles of the widget's own palette, so every other role it had
// stays.
void setColours(QWidget* widget, const QColor& text, const QColor& base) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Base, base);
  widget->setPalette(palette);
}

// Sets a flag for the lifetime of the object.
class Raise {
public:
  // Keeps the earlier value, so nested Raises on one flag restore it in order: an inner one leaves
  // it true for the outer one.
  explicit Raise(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Raise() { flag_ = was_; }
  Raise(const Raise&) = delete;
  Raise& operator=(const Raise&) = delete;

private:
  bool& flag_;
  bool was_;
};

}  // namespace

// The controls are made before the presenter, which gets this window as its view, so control()
// returns a widget for every id once the presenter exists.
TForm1::TForm1(settings::SettingsLocation settings, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(ui::fromUtf8(window::kTitle));
  createControls();
  presenter_ = std::make_unique<window::MainPresenter>(*this, std::move(settings));
  presenter_->create();
}

TForm1::~TForm1() = default;

// One widget per design entry, in table order; a parent is looked up in controls_, so a parent
// must come earlier in window::mainControls than its children, or its slot is still null.
void TForm1::createControls() {
  using namespace ui;
  const QColor navy = qColor(window::kNavy);
  const QColor fieldBackground = qColor(window::kFieldBackground);

  // The window: navy texts (the colours are set once every control is
  // there) in the design's font, scalable at a screen scale other than 1.
  setFont(sansSerifFont(false, devicePixelRatioF()));
  setMinimumSize(window::kMinClient.width, window::kMinClient.height);
  move(window::kDesignedPosition.x, window::kDesignedPosition.y);
  resize(window::kDesignedClient.width, window::kDesignedClient.height);

  const QFont buttonFont = sansSerifFont(true, devicePixelRatioF());
  for (const window::ControlDesign& c : window::mainControls()) {
    QWidget* parent = c.parent ? control(*c.parent) : this;
    const QString caption = fromUtf8(c.caption);
    QWidget* made = nullptr;
    // Every ControlKind needs a case here: made is used unchecked after the switch.
    switch (c.kind) {
      case ControlKind::GroupBox:
        made = new GroupBox(caption, parent);
        break;
      case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->adjustSize();  // as large as its caption
        made = label;
        break;
      }
      // No caption: its text comes later through setCountText, right-aligned so the count's right
      // edge stays put as it changes.
      case ControlKind::CountLabel: {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        made = label;
        break;
      }
      case ControlKind::DriveSelector:
        made = new QComboBox(parent);
        break;
      case ControlKind::FolderList: {
        auto* list = new DirectoryListBox(parent);
        list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        made = list;
        break;
      }
      case ControlKind::FileList: {
        auto* list = new FileListBox(parent);
        list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        made = list;
        break;
      }
      // The one field with a typing limit; setFieldText sets it through setProgramText, so a
      // longer stored mask is kept whole.
      case ControlKind::MaskField:
        made = new LimitedLineEdit(window::kMaskMaxTyped, parent);
        setColours(made, navy, fieldBackground);
        break;
      case ControlKind::LineField:
        made = new LineEdit(parent);
        setColours(made, navy, fieldBackground);
        break;
      case ControlKind::MemoField:
        made = new Memo(parent);
        setColours(made, navy, fieldBackground);
        break;
      case ControlKind::CheckBox:
        made = new QCheckBox(caption, parent);
        break;
      case ControlKind::Button: {
        auto* button = new QPushButton(caption, parent);
        button->setFont(buttonFont);
        // Neither auto-default nor default, so Enter pressed in a field clicks no button and is
        // left to the window's own key handling.
        button->setAutoDefault(false);
        button->setDefault(false);
        made = button;
        break;
      }
    }
    made->setObjectName(QString::fromLatin1(c.name));
    // A label keeps the size adjustSize gave it and takes only its designed position; every other
    // control takes the design's whole rectangle. For a place of (8, 20, 0, 0) and a caption
    // measuring 40 by 13, the label gets 8, 20, 40, 13.
    made->setGeometry(c.kind == ControlKind::Label ? QRect(QPoint(c.place.x, c.place.y), made->size())
                                                   : qRect(c.place));
    // Stored by id, so control(id) finds it; each id must be below kControlCount.
    controls_[static_cast<std::size_t>(c.id)] = made;
  }

  // The casts are unchecked: each id's kind in the design must give the widget type cast to here.
  GBox_Path = static_cast<QGroupBox*>(control(ControlId::GBox_Path));
  Lab_Drive = static_cast<QLabel*>(control(ControlId::Lab_Drive));
  DCBox = static_cast<QComboBox*>(control(ControlId::DCBox));
  Lab_Dir = static_cast<QLabel*>(control(ControlId::Lab_Dir));
  DLBox = static_cast<DirectoryListBox*>(control(ControlId::DLBox));
  Lab_File = static_cast<QLabel*>(control(ControlId::Lab_File));
  Lab_Count = static_cast<QLabel*>(control(ControlId::Lab_Count));
  FLBox = static_cast<FileListBox*>(control(ControlId::FLBox));
  Lab_Mask = static_cast<QLabel*>(control(ControlId::Lab_Mask));
  Edit_Mask = static_cast<LimitedLineEdit*>(control(ControlId::Edit_Mask));
  GBox_Text = static_cast<QGroupBox*>(control(ControlId::GBox_Text));
  Lab_Find = static_cast<QLabel*>(control(ControlId::Lab_Find));
  Edit_Find = static_cast<QLineEdit*>(control(ControlId::Edit_Find));
  Memo_Find = static_cast<Memo*>(control(ControlId::Memo_Find));
  Lab_Replace = static_cast<QLabel*>(control(ControlId::Lab_Replace));
  Edit_Replace = static_cast<QLineEdit*>(control(ControlId::Edit_Replace));
  Memo_Replace = static_cast<Memo*>(control(ControlId::Memo_Replace));
  CBox_Case = static_cast<QCheckBox*>(control(ControlId::CBox_Case));
  CBox_Multiline = static_cast<QCheckBox*>(control(ControlId::CBox_Multiline));
  But_All = static_cast<QPushButton*>(control(ControlId::But_All));
  But_One = static_cast<QPushButton*>(control(ControlId::But_One));
  But_Help = static_cast<QPushButton*>(control(ControlId::But_Help));
  But_Cancel = static_cast<QPushButton*>(control(ControlId::But_Cancel));

  // Fonts for the screen's scale and colours for the theme, now and again
  // whenever either changes.
  applyColours();
  // mutable so the captured ratio and palette can be updated; each change is compared with the
  // last one seen, so only fonts or only colours are redone when only one of them changed.
  new AppearanceWatch(this, [this, ratio = devicePixelRatioF(), theme = QApplication::palette()]() mutable {
    if (devicePixelRatioF() != ratio) {
      ratio = devicePixelRatioF();
      applyFonts(ratio);
    }
    if (QApplication::palette() != theme) {
      theme = QApplication::palette();
      applyColours();
    }
  });

  // Names for screen readers. The labels point at their fields once the
  // presenter shows the one-line ones (showTextFields).
  for (const window::ControlDesign& c : window::mainControls()) {
    const std::string name = window::accessibleName(c.id);
    // An empty name leaves the widget's accessible name as the widget reports it.
    if (!name.empty()) control(c.id)->setAccessibleName(fromUtf8(name));
  }

  // Keyboard focus order.
  const auto& order = window::mainTabOrder();
  // Chains each control to the next, so focus moves in the order of window::mainTabOrder; with
  // fewer than two entries nothing is set.
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(control(order[i - 1]), control(order[i]));

  // The user's actions go to the presenter; what the presenter sets itself
  // is not reported back.
  for (const ControlId box : {ControlId::CBox_Case, ControlId::CBox_Multiline}) {
    // toggled is also emitted by setChecked, hence the presenterSets_ check.
    connect(static_cast<QCheckBox*>(control(box)), &QCheckBox::toggled, this, [this, box] {
      if (!presenterSets_) presenter_->checkBoxToggled(box);
    });
  }
  // textChanged is also emitted by setProgramText, hence the presenterSets_ check.
  connect(Edit_Mask, &QLineEdit::textChanged, this, [this] {
    if (!presenterSets_) presenter_->maskEdited();
  });
  // No presenterSets_ check: nothing in this window clicks a button itself.
  for (const ControlId button :
       {ControlId::But_All, ControlId::But_One, ControlId::But_Help, ControlId::But_Cancel})
    connect(static_cast<QPushButton*>(control(button)), &QPushButton::clicked, this,
            [this, button] { presenter_->buttonClicked(button); });
  // activated comes only from the user's choice, so showDrive's setCurrentIndex does not call
  // driveChosen back.
  connect(DCBox, &QComboBox::activated, this, [this](int index) { presenter_->driveChosen(index); });
  // The list calls these hooks; the presenter's return value goes back to the list.
  DLBox->onKey = [this](window::Key key, window::Modifiers modifiers) {
    return presenter_->folderListKey(key, modifiers);
  };
  DLBox->onDoubleClick = [this](window::MouseButton button, int row) {
    return presenter_->folderListDoubleClick(button, row);
  };
}

// The fonts for a new device pixel ratio of the window's screen: the
// design's own at 1, scalable stand-ins at any other ratio. The labels that
// size themselves take the width of their text in the new font.
void TForm1::applyFonts(qreal devicePixelRatio) {
  setFont(ui::sansSerifFont(false, devicePixelRatio));
  const QFont buttonFont = ui::sansSerifFont(true, devicePixelRatio);
  for (const window::ControlDesign& c : window::mainControls()) {
    QWidget* w = control(c.id);
    if (c.kind == ControlKind::Button) w->setFont(buttonFont);
    // Only a label's width changes; its position and height stay, and the layout is not rerun
    // here.
    if (c.kind == ControlKind::Label) w->resize(w->sizeHint().width(), w->height());
  }
}

// The colours for the theme in use (window::mainColours). The buttons keep
// the theme's face and its window-text colour.
void TForm1::applyColours() {
  // The theme's window colour goes to window::mainColours, which decides through designedFace
  // whether the design's face or the theme's is used.
  const QPalette theme = QApplication::palette();
  const QColor themedFace = theme.color(QPalette::Window);
  const window::MainColours colours = window::mainColours(ui::colourOf(themedFace));
  const QColor face = colours.designedFace ? ui::qColor(colours.face) : themedFace;
  const QColor navy = ui::qColor(window::kNavy);

  QPalette palette;  // the roles set here; the others follow the theme
  palette.setColor(QPalette::WindowText, navy);
  palette.setColor(QPalette::Text, navy);
  palette.setColor(QPalette::ButtonText, navy);
  // The shading roles are set only with the designed face, so a theme's own face keeps its own
  // bevels.
  if (colours.designedFace) {
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Base, ui::qColor(colours.base));
    palette.setColor(QPalette::Light, ui::qColor(colours.light));
    palette.setColor(QPalette::Midlight, ui::qColor(colours.midlight));
    palette.setColor(QPalette::Mid, ui::qColor(colours.mid));
    palette.setColor(QPalette::Dark, ui::qColor(colours.dark));
    palette.setColor(QPalette::Shadow, ui::qColor(colours.shadow));
  }
  // Children resolve unset roles against this palette; the fields set Text and Base themselves in
  // createControls and keep them.
  setPalette(palette);

  // The drive selector and the two lists: the background of their parent.
  // A selected item keeps the theme's highlight, darkened where the
  // theme's highlighted text would not read on it; so does the drive
  // selector's drop-down list, which draws with a palette of its own.
  QPalette drives = DCBox->palette();
  drives.setColor(QPalette::Button, face);
  drives.setColor(QPalette::Base, face);
  ui::setReadableSelection(drives, theme);
  DCBox->setPalette(drives);
  QPalette dropDown = DCBox->view()->palette();
  ui::setReadableSelection(dropDown, theme);
  DCBox->view()->setPalette(dropDown);
  for (QWidget* list : std::initializer_list<QWidget*>{DLBox, FLBox}) {
    setColours(list, navy, face);
    QPalette p = list->palette();
    ui::setReadableSelection(p, theme);
    list->setPalette(p);
  }

  // The theme's window-text colour of each state, so that a disabled button
  // (during a run) is drawn as the theme draws disabled text.
  for (QPushButton* b : {But_All, But_One, But_Help, But_Cancel}) {
    QPalette p = b->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      p.setColor(group, QPalette::ButtonText, theme.color(group, QPalette::WindowText));
    b->setPalette(p);
  }
}

void TForm1::placeControls() {
  // mainLayout gets the window's size and a way to read each control's current size.
  const window::MainLayout layout = window::mainLayout(window::Size{width(), height()}, [this](ControlId id) {
    const QSize size = control(id)->size();
    return window::Size{size.width(), size.height()};
  });
  for (const window::ControlDesign& c : window::mainControls()) {
    QWidget* w = control(c.id);
    const QRect place = qRect(layout[static_cast<std::size_t>(c.id)]);
    // Set only when the place differs, sparing a geometry change for controls that stay put.
    if (w->geometry() != place) w->setGeometry(place);
  }
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Runs after the base handler, for the size now in effect, on every resize.
  placeControls();
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Runs at each show event, not only the first.
  presenter_->shown();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A refusal ignores the event, so Qt keeps the window open.
  if (!presenter_->closeRequested()) {
    event->ignore();
    return;
  }
  event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Keys the presenter takes are accepted; the others get QWidget's default handling.
  if (presenter_->windowKey(ui::keyOf(event), ui::modifiersOf(event->modifiers()))) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// --- window::MainView ------------------------------------------------------

void TForm1::setFolderRows(const std::vector<window::FolderRow>& rows, int currentRow) {
  DLBox->setRows(rows, currentRow);
}

int TForm1::currentFolderRow() const { return DLBox->currentRow(); }

void TForm1::setDrives(const std::vector<std::string>& texts) {
  DCBox->clear();
  // Converted from the file system's encoding, not from UTF-8 as the captions are.
  for (const std::string& text : texts) DCBox->addItem(ui::fromFileSystem(text));
}

// setCurrentIndex does not emit activated, so driveChosen is not called back.
void TForm1::showDrive(int index) { DCBox->setCurrentIndex(index); }

void TForm1::setFiles(const std::vector<std::string>& names) { FLBox->setNames(names); }
int TForm1::selectedFile() const { return FLBox->selectedIndex(); }
void TForm1::selectFile(int index) { FLBox->select(index); }
void TForm1::clearFileSelection() { FLBox->clearSelection(); }

void TForm1::setCountText(const std::string& text) { Lab_Count->setText(ui::fromUtf8(text)); }

std::string TForm1::fieldText(ControlId field) const {
  // Memos are told apart by qobject_cast; any other field is taken as a QLineEdit, so field must
  // name a Memo or a QLineEdit.
  if (const auto* memo = qobject_cast<const ui::Memo*>(control(field))) return ui::fieldText(memo->text());
  return ui::fieldText(static_cast<const QLineEdit*>(control(field))->text());
}

void TForm1::setFieldText(ControlId field, const std::string& text) {
  // The change counts as the presenter's for the whole call, so textChanged does not reach
  // maskEdited.
  const Raise setting(presenterSets_);
  const QString shown = ui::fromCp1251(text);
  if (field == ControlId::Edit_Mask)
    Edit_Mask->setProgramText(shown);  // whole, past what can be typed
  else if (auto* memo = qobject_cast<ui::Memo*>(control(field)))
    memo->setText(shown);
  else
    static_cast<QLineEdit*>(control(field))->setText(shown);
}

bool TForm1::isChecked(ControlId box) const { return static_cast<const QCheckBox*>(control(box))->isChecked(); }

void TForm1::setChecked(ControlId box, bool checked) {
  // toggled emitted here is not reported to the presenter.
  const Raise setting(presenterSets_);
  static_cast<QCheckBox*>(control(box))->setChecked(checked);
}

void TForm1::showTextFields(bool multiLine) {
  if (multiLine) {
    Edit_Find->hide();
    Edit_Replace->hide();
    Memo_Find->show();
    Memo_Replace->show();
  } else {
    Edit_Find->show();
    Edit_Replace->show();
    Memo_Find->hide();
    Memo_Replace->hide();
  }
  // Each label's buddy follows the field now shown, so its mnemonic focuses a visible field.
  for (const window::LabelDesign& l : window::mainLabels())
    static_cast<QLabel*>(control(l.label))->setBuddy(control(l.field(multiLine)));
}

void TForm1::enableControl(ControlId id, bool enabled) { control(id)->setEnabled(enabled); }

void TForm1::focus(ControlId id) { control(id)->setFocus(); }

void TForm1::setWaitPointer(bool on) {
  // Qt stacks override cursors, so each setWaitPointer(true) needs one setWaitPointer(false) to
  // undo it.
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void TForm1::holdInput(bool hold) {
  if (hold) {
    // A second hold(true) makes a fresh discard in place of the first.
    inputDiscard_ = std::make_unique<ui::InputDiscard>();
    return;
  }
  // What was clicked, typed or turned meanwhile is taken in and thrown away
  // before the window takes input again: one click, one run.
  if (!inputDiscard_) return;
  inputDiscard_->drain();
  // Reset only after drain, so input is thrown away until everything queued has been taken.
  inputDiscard_.reset();
}

// Paints and timers run; clicks, keys and wheel turns stay queued for holdInput to take and throw
// away.
void TForm1::repaintNow() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void TForm1::showInformation(const std::string& title, const std::string& text) {
  ui::messageBoxes().information(this, ui::fromUtf8(title), ui::fromUtf8(text));
}

bool TForm1::askQuestion(const std::string& title, const std::string& text) {
  return ui::messageBoxes().question(this, ui::fromUtf8(title), ui::fromUtf8(text));
}

void TForm1::showError(const std::string& title, const std::string& text) {
  // No parent window, unlike the other two message boxes.
  ui::messageBoxes().error(ui::fromUtf8(title), ui::fromUtf8(text));
}

window::Point TForm1::windowPosition() const { return window::Point{pos().x(), pos().y()}; }

window::Size TForm1::clientSize() const { return window::Size{width(), height()}; }

bool TForm1::isWindowMaximized() const { return isMaximized(); }

void TForm1::placeWindow(window::Point position, window::Size client) {
  // Within what a Qt widget can be placed at and sized to.
  const auto place = [](int v) { return std::clamp(v, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); };
  move(place(position.x), place(position.y));
  // Capped only above; resize already holds the size at or above the minimum set in
  // createControls.
  resize(std::min(client.width, QWIDGETSIZE_MAX), std::min(client.height, QWIDGETSIZE_MAX));
}

std::optional<window::Size> TForm1::desktopSize() const {
  const QScreen* s = screen();
  // A window on no screen gives no desktop size; otherwise the whole virtual desktop's size, not
  // only this screen's.
  if (!s) return std::nullopt;
  const QSize size = s->virtualSize();
  return window::Size{size.width(), size.height()};
}

// close() sends a close event, so closeRequested is asked here too.
void TForm1::closeWindow() { close(); }

void TForm1::showHelp() {
  // Does nothing until setHelpWindow has been called.
  if (help_) help_->showHelp();
}
