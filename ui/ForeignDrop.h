#pragma once
// Drops of text that Windows-1251 cannot hold, refused by every text field.

class QDropEvent;
class QWidget;

namespace ui {

// When the dropped text holds a character the code page lacks: beeps, tells
// the drag's source that nothing was taken (so a move keeps its text there),
// lets field stop showing where the drop would go, and returns true. The
// field then must not take the drop. Otherwise returns false and does nothing.
bool refuseForeignDrop(QWidget* field, QDropEvent* event);

}  // namespace ui
