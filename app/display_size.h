#pragma once

// Settings > Display size: the choice, kept in the program's settings, and the
// scaling of the three windows that it asks for at start-up.

#include <cstdint>

#include "params/display_scale.h"

class QWidget;

namespace kelvox {

// The choice kept in the settings; Automatic when none is kept.
DisplaySize StoredDisplaySize();
void StoreDisplaySize(DisplaySize choice);

// The largest of the three windows at their designed size, before they are
// first shown.
PixelSize LargestDesignedWindow();

// The area of the primary screen that windows may take, in its pixels.
PixelRect AvailableScreenArea();

// Shows the three windows at `percent` of their designed size, each moved to
// its scaled designed place and from there inside `area` as far as it takes.
// At 100 nothing changes: the designed pixels and places stay.
void ScaleWindows(int32_t percent, PixelRect area);

// Scales the windows, once made and not yet shown, as the stored choice asks
// for the primary screen; gives the percent.
int32_t ApplyStoredDisplaySize();

}  // namespace kelvox
