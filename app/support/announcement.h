#pragma once

// Tells a listening screen reader what has just happened, such as the start of
// a run, without showing anything: an element with the role of a notification
// appears to the screen reader alone and carries the message as its name.

class QString;
class QWidget;

namespace kelvox {

// Says `message` once, on behalf of `window`.
void Announce(QWidget* window, const QString& message);

// Once `window` is active again, as after a dialog, tells a listening screen
// reader which control has the focus there: Qt tells it only when the focus
// moves, and the control that had it before the dialog has it still.
void TellFocusOnActivation(QWidget* window);

// Whether `widget` is a window's announcing element, which the windows'
// accessible contents leave out.
bool IsAnnouncement(const QWidget* widget);

}  // namespace kelvox
