#pragma once

// The keyboard in a window drawn scaled (scaled_contents.h). The proxy that
// puts the contents into the view ends the Tab chain at the last control
// instead of going round to the first, and when the window becomes active
// again a screen reader is not told which control inside the view has the
// focus. Both are mended here, so Tab and the focus work as at the designed
// size.

class QGraphicsView;
class QWidget;

namespace kelvox {

// For `contents`, drawn by `view`; once, as the window is scaled.
void KeepFocusWorking(QGraphicsView* view, QWidget* contents);

}  // namespace kelvox
