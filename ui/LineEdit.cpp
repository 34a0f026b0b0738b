#include "ui/LineEdit.h"

#include "ui/Beep.h"
#include "ui/ForeignDrop.h"
#include "ui/WidgetText.h"
#include "window/FieldText.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QValidator>

#include <optional>
#include <string_view>

namespace ui {

namespace {

std::u16string_view units(const QString& text) {
  return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                             static_cast<std::size_t>(text.size()));
}

}  // namespace

// Sees every change of the text before it is made: refuses characters the
// code page lacks, and has the limit cut insertions.
class LineEdit::Validator : public QValidator {
public:
  Validator(LineEdit* edit, int maxTyped) : QValidator(edit), edit_(edit) {
    if (maxTyped > 0) limit_.emplace(static_cast<std::size_t>(maxTyped));
    // Both signals come after the change they report has been validated, so
    // these hold the state an edit starts from.
    connect(edit, &QLineEdit::textChanged, this, [this] {
      // A text set by setText (a screen reader inserting text, say) is kept
      // even when the validator refuses it: one holding a character the code
      // page lacks gives way to the text before it. The refusal has beeped.
      if (!fitsCp1251(edit_->text())) {
        const SetAside whole(*this);
        edit_->setText(previous_);
        return;
      }
      remember();
    });
    connect(edit, &QLineEdit::selectionChanged, this, [this] { remember(); });
    connect(edit, &QLineEdit::inputRejected, this, [this] {
      if (refusedCharacter_) {
        refusedCharacter_ = false;
        beep();
      }
    });
  }

  State validate(QString& input, int& pos) const override {
    if (!fitsCp1251(input)) {
      refusedCharacter_ = true;
      return Invalid;
    }
    if (!limit_ || pos < 0) return Acceptable;
    const std::size_t excess = limit_->excess(units(input), static_cast<std::size_t>(pos));
    if (excess > 0) {
      input.remove(pos - static_cast<qsizetype>(excess), static_cast<qsizetype>(excess));
      pos -= static_cast<int>(excess);
    }
    return Acceptable;
  }

  // The limit set aside for the object's lifetime: the text comes whole.
  class SetAside {
  public:
    explicit SetAside(Validator& v) : limit_(v.limit_), was_(limit_ && limit_->isSetAside()) {
      if (limit_) limit_->setAside(true);
    }
    ~SetAside() {
      if (limit_) limit_->setAside(was_);
    }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

  private:
    std::optional<window::InsertionLimit>& limit_;
    bool was_;
  };

private:
  void remember() {
    previous_ = edit_->text();
    if (limit_) limit_->remember(units(previous_), static_cast<std::size_t>(edit_->selectedText().size()));
  }

  LineEdit* edit_;
  std::optional<window::InsertionLimit> limit_;
  QString previous_;  // the text before the change, for a setText refused
  mutable bool refusedCharacter_ = false;
};

LineEdit::LineEdit(int maxTyped, QWidget* parent) : QLineEdit(parent), validator_(new Validator(this, maxTyped)) {
  setValidator(validator_);
}

void LineEdit::setTextWhole(const QString& text) {
  const Validator::SetAside whole(*validator_);
  setText(text);
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
  // Undo and redo bring back texts the field held before, whole.
  if (event == QKeySequence::Undo || event == QKeySequence::Redo) {
    const Validator::SetAside whole(*validator_);
    QLineEdit::keyPressEvent(event);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void LineEdit::dropEvent(QDropEvent* event) {
  // Refused before the field takes it, so the drag's source keeps its text
  // even when it meant to move it.
  if (refuseForeignDrop(this, event)) return;
  QLineEdit::dropEvent(event);
}

}  // namespace ui
