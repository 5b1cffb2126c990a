#pragma once

// Where a control is drawn on the screen. A window drawn scaled shows its
// designed controls through a view (scaled_contents.h), so a control's place
// and size on the screen are its designed ones times the scale, which neither
// the control's own geometry nor Qt's accessibility knows.

#include <QPoint>
#include <QRect>

class QWidget;

namespace kelvox {

// The rectangle `local`, in `widget`'s own pixels, as the screen shows it.
QRect DrawnScreenRect(const QWidget* widget, const QRect& local);

// The whole of `widget` as the screen shows it; empty while it is hidden, as
// Qt's accessibility has it.
QRect DrawnRect(const QWidget* widget);

// The point of `widget`, in its own pixels, that the screen shows at `screen`.
QPoint WidgetPointAt(const QWidget* widget, const QPoint& screen);

}  // namespace kelvox
