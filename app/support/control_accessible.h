#pragma once

// What a screen reader finds of the program's buttons and labels, as Qt's own
// descriptions give it, with one difference: their rectangles are where they
// are drawn. In a window drawn scaled (scaled_contents.h) Qt reports a
// control's designed size at its scaled place, and a screen magnifier or
// pointer review then points beside the control.

#include <QString>

class QAccessibleInterface;
class QObject;

namespace kelvox {

// A caption's text without the marks of its key: "&Close" is "Close".
QString WithoutKeyMark(QString text);

// The description of a push button or a label; null for any other object.
QAccessibleInterface* DrawnControlAccessible(const QString& className, QObject* object);

}  // namespace kelvox
