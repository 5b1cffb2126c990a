#pragma once

class QGraphicsView;
class QWidget;

namespace kelvox {

// Draws the designed contents of a window at `scale` (1 = the designed pixels)
// through a graphics view, which also takes the mouse and the keyboard to them
// in the designed coordinates. Qt's own high-DPI factor cannot shrink widgets
// (it never paints below one device pixel per pixel), and the program's code
// keeps working in the designed pixels this way.
//
// For a main window, `contents` is its central widget. For any other window
// the designed controls are moved into `contents`, a new widget of the window's
// designed size. The window's size becomes the scaled one.
//
// Pictures are resampled smoothly as they are drawn, unless the window's
// pictures are already drawn at the scale.
enum class ScaledPictures { kResampled, kDrawnAtScale };
void ShowContentsScaled(QWidget* window, double scale, ScaledPictures pictures);

// The view that draws a window's contents scaled, or null at the designed size.
QGraphicsView* ScalingViewOf(QWidget* window);

}  // namespace kelvox
