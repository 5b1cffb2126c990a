#pragma once

// The arithmetic of the growth plot: where a point, a value and a time tick
// lie on the bitmap, and the texts of the value labels. Coordinates are bitmap
// pixels, x to the right and y downwards. Roundings go to the nearest pixel, a
// half to the even neighbour, and the divisions follow the floating-point rule.

#include <cstdint>
#include <string>
#include <vector>

#include "params/rules/separators.h"

namespace kelvox {

// The plot area: time 0 at x = left, the end of the run at x = right, value 0
// at y = bottom (the time axis) and the scale maximum at y = top.
struct PlotFrame {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
};

// The designed plot area of a bitmap of width × height: room for the value
// labels on the left, the curve titles above and the time labels below.
PlotFrame DesignedPlotFrame(int32_t width, int32_t height);

// x of a point `time` hours into a run of `hours` hours.
int32_t PointX(double time, int32_t hours, const PlotFrame& frame);

// y of a value on the scale from 0 to scaleMaximum. Nothing is clipped: a
// value above the maximum lies above the frame.
int32_t ValueY(double value, double scaleMaximum, const PlotFrame& frame);

// PointX and ValueY without a check of each operation, for the thousands of
// points of a curve: the operations' faults are left in the floating-point
// flags, to be read once after the last point. Where the flags stay clear and
// the answer is true, the pixel is PointX's or ValueY's; false, with the
// pixel unchanged, where the offset is beyond the rounding's range.
bool UncheckedPointX(double time, int32_t hours, const PlotFrame& frame, int32_t& x);
bool UncheckedValueY(double value, double scaleMaximum, const PlotFrame& frame, int32_t& y);

// A series value held to 2^20 times the scale on either side: rows hundreds
// of millions of pixels off the bitmap, where the line to the point leaves the
// bitmap as it would to the value itself, and far within the rounding's range,
// so that a run whose series overshoots (extreme growth rates) is drawn as it
// is written to its table. Values within that range stay as they are.
double HeldToThePlot(double value, double scaleMaximum);

// The one scale both curves share: the initial nutrient value, or the largest
// biomass when that is greater.
double ScaleMaximum(double firstNutrient, double bacteriaMax);

// y of the last point after the first whose biomass comes within 1e-5 of the
// largest planned biomass or exceeds it; -1 when there is none. The series can
// lie above the plan's maximum, so "reaching" is one-sided.
int32_t MaximumRow(const std::vector<double>& bacteria, int32_t steps, double bacteriaMax,
                   double scaleMaximum, const PlotFrame& frame);

// Ticks on the time axis every TickStep(hours) hours, so that no more than
// about 25 labels share the axis.
int32_t TickStep(int32_t hours);

struct TimeTick {
  int32_t hour;
  int32_t x;          // the tick line's x
  std::string label;  // the hour's decimal digits
  int32_t labelX;     // left edge of the label, centred roughly under the tick
};

// The ticks of a run of `hours` hours, in increasing order. None at the end of
// the run or within one tick step of it: that space belongs to the axis title.
std::vector<TimeTick> TimeTicks(int32_t hours, const PlotFrame& frame);

// A value label: two decimals, padded on the left so that labels of one to
// three whole digits end at about the same place.
std::string ValueText(double value, const NumberSeparators& separators);
std::string ValueText(double value);

// The maximum label is drawn only when the maintenance field, as typed, is
// neither empty nor exactly "0": the label marks where a culture with
// maintenance turns from growth to decay.
bool MaximumLabelWanted(const std::string& maintenanceText);

}  // namespace kelvox
