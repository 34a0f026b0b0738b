/*
 * Builds the field on LineEdit's limit and sets program text past it.
 */
#include "ui/LimitedLineEdit.h"

namespace ui {

LimitedLineEdit::LimitedLineEdit(int maxTyped, QWidget* parent)
    : LineEdit(maxTyped, parent), maxTyped_(maxTyped) {}

void LimitedLineEdit::setProgramText(const QString& text) { setTextWhole(text); }

}  // namespace ui
