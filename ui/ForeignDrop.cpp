/*
 * Refuses a drop whose text holds characters outside Windows-1251: beeps, tells the source nothing
 * was taken, and sends the field a drag-leave event.
 */
#include "ui/ForeignDrop.h"

#include "ui/Beep.h"
#include "ui/WidgetText.h"

#include <QCoreApplication>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace ui {

bool refuseForeignDrop(QWidget* field, QDropEvent* event) {
  // Drops without text, or whose text fits, are left to the field.
  if (!event->mimeData()->hasText() || fitsCp1251(event->mimeData()->text())) return false;
  beep();
  event->setDropAction(Qt::IgnoreAction);
  event->ignore();
  QDragLeaveEvent leave;
  QCoreApplication::sendEvent(field, &leave);
  return true;
}

}  // namespace ui
