#include "ui/LimitedLineEdit.h"

#include <QValidator>

#include <algorithm>

namespace ui {

// Cuts what the user typed or pasted so the text grows no longer than the
// limit (or than it was, when the program had set a longer text).
class LimitedLineEdit::Validator : public QValidator {
public:
  explicit Validator(LimitedLineEdit* edit) : QValidator(edit), edit_(edit) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { previousLength_ = text.size(); });
  }

  State validate(QString& input, int& pos) const override {
    if (programSets_)
      return Acceptable;
    const qsizetype room = std::max<qsizetype>(edit_->maxTyped(), previousLength_);
    if (input.size() > room) {
      // The characters just inserted lie right before the cursor.
      const qsizetype excess = input.size() - room;
      const qsizetype from = std::max<qsizetype>(0, pos - excess);
      input.remove(from, pos - from);
      pos = static_cast<int>(from);
      if (input.size() > room)  // not an insertion at the cursor: refuse it
        return Invalid;
    }
    return Acceptable;
  }

  bool programSets_ = false;

private:
  LimitedLineEdit* edit_;
  qsizetype previousLength_ = 0;
};

LimitedLineEdit::LimitedLineEdit(int maxTyped, QWidget* parent) : QLineEdit(parent), maxTyped_(maxTyped) {
  setValidator(new Validator(this));
}

void LimitedLineEdit::setProgramText(const QString& text) {
  auto* v = const_cast<Validator*>(static_cast<const Validator*>(validator()));
  v->programSets_ = true;
  struct Reset {
    Validator* v;
    ~Reset() { v->programSets_ = false; }
  } reset{v};
  setText(text);
}

} // namespace ui
