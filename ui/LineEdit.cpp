#include "ui/LineEdit.h"

#include "ui/Beep.h"
#include "ui/ForeignDrop.h"
#include "ui/WidgetText.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QValidator>

#include <algorithm>

namespace ui {

// Sees every change of the text before it is made: refuses characters the
// code page lacks, and cuts insertions to the limit.
class LineEdit::Validator : public QValidator {
public:
  Validator(LineEdit* edit, int maxTyped) : QValidator(edit), edit_(edit), maxTyped_(maxTyped) {
    // Both signals come after the change they report has been validated, so
    // these hold the state an edit starts from.
    connect(edit, &QLineEdit::textChanged, this, [this] {
      // A text set by setText (a screen reader inserting text, say) is kept
      // even when the validator refuses it: one holding a character the code
      // page lacks gives way to the text before it. The refusal has beeped.
      if (!fitsCp1251(edit_->text())) {
        const bool was = whole_;
        whole_ = true;
        edit_->setText(previous_);
        whole_ = was;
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
    if (maxTyped_ <= 0 || whole_) return Acceptable;
    // The text after an insertion at the cursor: what the edit kept of the
    // previous text (all of it but the selection), with the inserted
    // characters right before the cursor.
    const qsizetype kept = previous_.size() - selectionLength_;
    const qsizetype inserted = input.size() - kept;
    const qsizetype start = pos - inserted;
    if (inserted <= 0 || start < 0 || pos > input.size()) return Acceptable;
    const qsizetype after = input.size() - pos;
    if (QStringView(input).left(start) != QStringView(previous_).left(start) || after > previous_.size() ||
        QStringView(input).right(after) != QStringView(previous_).right(after))
      return Acceptable;  // not an insertion (an undo, say): taken as it is
    const qsizetype room = std::max<qsizetype>(0, maxTyped_ - kept);
    if (inserted > room) {
      const qsizetype excess = inserted - room;
      input.remove(pos - excess, excess);
      pos -= static_cast<int>(excess);
    }
    return Acceptable;
  }

  void remember() {
    previous_ = edit_->text();
    selectionLength_ = edit_->selectedText().size();
  }

  bool whole_ = false;  // the limit set aside

private:
  LineEdit* edit_;
  int maxTyped_;
  QString previous_;
  qsizetype selectionLength_ = 0;
  mutable bool refusedCharacter_ = false;
};

namespace {

// Sets a flag for the lifetime of the object.
struct Raise {
  explicit Raise(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Raise() { flag_ = was_; }
  bool& flag_;
  bool was_;
};

}  // namespace

LineEdit::LineEdit(int maxTyped, QWidget* parent) : QLineEdit(parent), validator_(new Validator(this, maxTyped)) {
  setValidator(validator_);
}

void LineEdit::setTextWhole(const QString& text) {
  Raise whole(validator_->whole_);
  setText(text);
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
  // Undo and redo bring back texts the field held before, whole.
  if (event == QKeySequence::Undo || event == QKeySequence::Redo) {
    Raise whole(validator_->whole_);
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
