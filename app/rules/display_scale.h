#pragma once

// The arithmetic of Settings > Display size: how large the windows are drawn,
// and where a scaled window goes so that it lies on the screen.

#include <cstdint>
#include <string>

namespace kelvox {

// The choices of the Display size menu, in its order.
enum class DisplaySize { kAutomatic, kFitToScreen, kPercent75, kPercent100, kPercent125, kPercent150 };

// The name of a choice in the settings file, and back. A name the program does
// not know (an older or edited file) means Automatic.
std::string DisplaySizeName(DisplaySize choice);
DisplaySize DisplaySizeFromName(const std::string& name);

struct PixelSize {
  int32_t width = 0;
  int32_t height = 0;

  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelPoint {
  int32_t x = 0;
  int32_t y = 0;

  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// What a window manager adds around a window (title bar and borders), in
// screen pixels; it does not grow or shrink with the program's scale.
inline constexpr PixelSize kWindowFrameAllowance{8, 40};

// Scales are held to this range, so that a screen reported as tiny or huge
// still gives windows that can be used.
inline constexpr int32_t kSmallestScalePercent = 25;
inline constexpr int32_t kLargestScalePercent = 400;

// The largest whole percent at which a window of `designed` size, with the
// frame allowance around it, fits into `available`; 100 when either size is
// empty, as nothing sensible can be computed then.
int32_t FitScalePercent(PixelSize designed, PixelSize available);

// The scale of all windows in percent. `designed` is the largest designed
// window (client area and menu bar), `available` the screen's area that windows
// may use, in the screen's pixels. Automatic keeps the designed pixels (100)
// where the design fits, else it shrinks to the fit; Fit to screen takes the fit
// also when it is larger than 100; the fixed choices are their own percent.
int32_t DisplayScalePercent(DisplaySize choice, PixelSize designed, PixelSize available);

// Whether the windows drawn as `choice` asks fit into `available`: Automatic
// and Fit to screen always do; a fixed percent when it is no larger than the
// fit.
bool DisplaySizeFits(DisplaySize choice, PixelSize designed, PixelSize available);

// Where a window of `frame` size (frame allowance included) goes when it
// wants `wanted`: there if it lies inside `area`, else moved in by as little as
// it takes. A window larger than the area keeps its top-left corner inside, so
// that its title bar and menu stay on the screen.
PixelPoint PlaceInside(PixelPoint wanted, PixelSize frame, PixelRect area);

}  // namespace kelvox
