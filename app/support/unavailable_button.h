#pragma once

// A button that cannot be used at the moment, such as Pause before a run. Qt
// takes a disabled control out of the Tab order, so a screen reader's user
// would never learn that it is there. While a screen reader listens, such a
// button therefore stays where Tab reaches it: it is drawn exactly as Qt
// draws a disabled button, tells the screen reader that it is unavailable,
// and does nothing when it is pressed, clicked or its key is used. Without a
// screen reader it is simply disabled, as designed.

class QPushButton;
class QWidget;

namespace kelvox {

// Makes `button` available or unavailable, as setEnabled would.
void SetAvailable(QPushButton* button, bool available);

// Whether `control` can be used: enabled, and not only kept reachable while
// it is unavailable.
bool IsAvailable(const QWidget* control);

}  // namespace kelvox
