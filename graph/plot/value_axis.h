#pragma once

// Readable axes of the teaching plot: a linear axis from 0 with round ticks,
// or a logarithmic one with a tick at each decade, and the mapping between
// values and pixels. The tick labels of an axis never overlap: the ticks are
// thinned until every label keeps a gap to its neighbours.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "params/rules/separators.h"

namespace kelvox {

struct AxisTick {
  double value;
  std::string label;
};

struct ValueAxis {
  bool logarithmic = false;
  double low = 0.0;   // value at the axis's start; a power of ten on a log axis
  double high = 1.0;  // value at its end
  std::vector<AxisTick> ticks;
};

// The extent of a label along the axis, in pixels: its width on a horizontal
// axis, its height on a vertical one.
using LabelLength = std::function<int32_t(const std::string&)>;

// Free pixels between two neighbouring tick labels.
inline constexpr int32_t kTickLabelGap = 6;

// Where `value` lies between the pixels `start` (of low) and `end` (of high),
// rounded half to even. On a log axis values at or below `low`, 0 included,
// lie at `start`.
int32_t AxisPixel(const ValueAxis& axis, double value, int32_t start, int32_t end);

// The value at `pixel`: the inverse of AxisPixel between start and end.
double AxisValueAt(const ValueAxis& axis, int32_t pixel, int32_t start, int32_t end);

// An axis from 0 to a round value at or above `maximum` (1 when maximum is not
// positive) with ticks of 1, 2 or 5 × 10^n, as many as fit `length` pixels.
ValueAxis LinearAxisFromZero(double maximum, int32_t length, const LabelLength& labelLength,
                             const NumberSeparators& separators);

// An axis from 0 to exactly `end` (the length of a run) with round ticks up to it.
ValueAxis LinearAxisToEnd(double end, int32_t length, const LabelLength& labelLength,
                          const NumberSeparators& separators);

// A log axis over whole decades from the one at or below `minimum` to the one
// at or above `maximum`, at most `maxDecades` of them (the lowest are cut).
// Labels on every decade, or on every second, fifth... when they do not fit.
ValueAxis LogAxis(double minimum, double maximum, int maxDecades, int32_t length,
                  const LabelLength& labelLength, const NumberSeparators& separators);

// Whether labels centred on the given pixels, with the given extents, keep
// kTickLabelGap between neighbours. Pixels in increasing or decreasing order.
bool LabelsKeepApart(const std::vector<int32_t>& centres, const std::vector<int32_t>& lengths);

}  // namespace kelvox
