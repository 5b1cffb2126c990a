#pragma once

// Settings > Display size: the choice, kept in the program's settings, and the
// scaling of the three windows that it asks for at start-up.

#include <cstdint>

#include "app/rules/display_scale.h"

class QWidget;

namespace kelvox {

// The choice kept in the settings; Automatic when none is kept.
DisplaySize StoredDisplaySize();
void StoreDisplaySize(DisplaySize choice);

// The largest of the three windows at their designed size, also once they are
// drawn scaled.
PixelSize LargestDesignedWindow();

// The area of the primary screen that windows may take, in its pixels.
PixelRect AvailableScreenArea();

// Shows the three windows at `percent` of their designed size, each moved to
// its scaled designed place and from there inside `area` as far as it takes,
// and every menu in fonts of that scale. At 100 nothing changes: the designed
// pixels and places stay.
void ScaleWindows(int32_t percent, PixelRect area);

// Scales the windows, once made and not yet shown, as the stored choice asks
// for the primary screen; gives the percent. A fixed size that does not fit
// the screen gives way to Automatic, which becomes the stored choice, with a
// note that says so.
int32_t ApplyStoredDisplaySize();

// Whether the windows drawn as `choice` asks fit the screen that the main
// window is on.
bool DisplaySizeFitsTheScreen(DisplaySize choice);

}  // namespace kelvox
