/*
 * Listens to the events of a window and the controls made in it, and sets a control's font size
 * when its mark property changes.
 */
#include "app/support/font_pixel_sizes.h"

#include <QChildEvent>
#include <QDynamicPropertyChangeEvent>
#include <QFont>
#include <QVariant>
#include <QWidget>

namespace kelvox {

namespace {

constexpr char kMark[] = "fontPixelSize";

void Apply(QWidget& widget) {
  const QVariant size = widget.property(kMark);
  if (!size.isValid()) return;
  QFont font = widget.font();
  font.setPixelSize(size.toInt());
  widget.setFont(font);
}

}  // namespace

FontPixelSizes::FontPixelSizes(QWidget& window) {
  window.installEventFilter(this);
  // The window may carry the mark already, in which case no change event would come for it.
  Apply(window);
}

bool FontPixelSizes::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildAdded) {
    // A widget child is announced while it is still being made, before the
    // form sets its properties.
    QObject* child = static_cast<QChildEvent*>(event)->child();
    // Each child gets the filter as well, so the controls later made inside it are caught in turn,
    // at any depth.
    if (child->isWidgetType()) child->installEventFilter(this);
  } else if (event->type() == QEvent::DynamicPropertyChange &&
             static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == kMark &&
             watched->isWidgetType()) {
    Apply(*static_cast<QWidget*>(watched));
  }
  // The events are only watched, so they go on to their receiver.
  return false;
}

}  // namespace kelvox
