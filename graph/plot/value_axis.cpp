/*
 * Builds axes by trial: ticks are laid out as densely as might fit, their labels are measured at
 * the pixels AxisPixel gives them, and the ticks are thinned until the labels keep apart. Linear
 * and log axes share the mapping between values and pixels, which works on the value itself or on
 * its decimal logarithm.
 */
#include "graph/plot/value_axis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graph/plot/nice_ticks.h"

namespace kelvox {

namespace {

// No tick closer to the next than this many pixels, before labels are measured.
constexpr int32_t kMinimumTickSpacing = 40;

// The coordinate in which the axis is even. On a log axis the value is first raised to `low`, so
// zero and negative values never reach the logarithm.
double Position(const ValueAxis& axis, double value) {
  if (!axis.logarithmic) return value;
  return std::log10(std::max(value, axis.low));
}

// Measures from pixel 0 to `length`; the direction of the real axis does not matter, as only
// distances between labels count.
bool TicksReadable(const ValueAxis& axis, int32_t length, const LabelLength& labelLength) {
  std::vector<int32_t> centres;
  std::vector<int32_t> lengths;
  for (const AxisTick& tick : axis.ticks) {
    centres.push_back(AxisPixel(axis, tick.value, 0, length));
    lengths.push_back(labelLength(tick.label));
  }
  return LabelsKeepApart(centres, lengths);
}

// The first step of 1, 2, 5 × 10^n from the finest that fits `length` on
// whose labels stay apart.
ValueAxis LinearAxis(double low, double maximum, bool roundEnd, int32_t length,
                     const LabelLength& labelLength, const NumberSeparators& separators) {
  ValueAxis axis;
  // Starts from the most intervals the minimum spacing allows, 10 for 400 pixels, and at least one
  // for an axis shorter than 40.
  for (int intervals = std::max(1, length / kMinimumTickSpacing);; --intervals) {
    const double step = NiceStep(maximum - low, intervals);
    axis.low = low;
    axis.high = roundEnd ? NiceCeiling(maximum, intervals) : maximum;
    axis.ticks.clear();
    for (const double value : TicksOfStep(low, axis.high, step)) {
      axis.ticks.push_back({value, TickText(value, step, separators)});
    }
    // A single interval is accepted even if its labels are too close, which ends the loop.
    if (intervals == 1 || TicksReadable(axis, length, labelLength)) return axis;
  }
}

}  // namespace

int32_t AxisPixel(const ValueAxis& axis, double value, int32_t start, int32_t end) {
  const double from = Position(axis, axis.low);
  // On a log axis from 0.01 to 100 the value 1 gives (0 + 2) / (2 + 2) = 0.5, the middle. `low`
  // and `high` must differ. A vertical axis may pass a start greater than its end, since the
  // signed difference carries the direction.
  const double share = (Position(axis, value) - from) / (Position(axis, axis.high) - from);
  return start + static_cast<int32_t>(std::nearbyint(share * (end - start)));
}

double AxisValueAt(const ValueAxis& axis, int32_t pixel, int32_t start, int32_t end) {
  const double share = static_cast<double>(pixel - start) / (end - start);
  const double from = Position(axis, axis.low);
  const double position = from + share * (Position(axis, axis.high) - from);
  return axis.logarithmic ? std::pow(10.0, position) : position;
}

ValueAxis LinearAxisFromZero(double maximum, int32_t length, const LabelLength& labelLength,
                             const NumberSeparators& separators) {
  const bool usable = std::isfinite(maximum) && maximum > 0.0;
  return LinearAxis(0.0, usable ? maximum : 1.0, true, length, labelLength, separators);
}

ValueAxis LinearAxisToEnd(double end, int32_t length, const LabelLength& labelLength,
                          const NumberSeparators& separators) {
  return LinearAxis(0.0, end, false, length, labelLength, separators);
}

ValueAxis LogAxis(double minimum, double maximum, int maxDecades, int32_t length,
                  const LabelLength& labelLength, const NumberSeparators& separators) {
  const bool usable = std::isfinite(maximum) && maximum > 0.0;
  // The small tolerance keeps an exact power of ten in its own decade when the logarithm comes out
  // a hair too high. A maximum of 30 gives 1.48 and so top 2, an axis up to 100.
  const int top = usable ? static_cast<int>(std::ceil(std::log10(maximum) - 1e-9)) : 0;
  int bottom = (std::isfinite(minimum) && minimum > 0.0)
                   ? static_cast<int>(std::floor(std::log10(minimum) + 1e-9))
                   : top - maxDecades;
  // Keeps at least one decade, even when minimum and maximum are equal, and at most maxDecades,
  // which must be 1 or more. With top 2 and six decades, a minimum of 1e-9 gives -9, raised to -4.
  bottom = std::clamp(bottom, top - maxDecades, top - 1);

  ValueAxis axis{true, std::pow(10.0, bottom), std::pow(10.0, top), {}};
  for (const int every : {1, 2, 5, 10, 20, 50}) {
    axis.ticks.clear();
    // Labelled decades are the multiples of `every`, so 10^0 = 1 keeps its label.
    for (int exponent = bottom; exponent <= top; ++exponent) {
      if (exponent % every == 0) {
        axis.ticks.push_back({std::pow(10.0, exponent), DecadeText(exponent, separators)});
      }
    }
    if (TicksReadable(axis, length, labelLength)) break;
  }
  return axis;
}

bool LabelsKeepApart(const std::vector<int32_t>& centres, const std::vector<int32_t>& lengths) {
  for (size_t i = 1; i < centres.size(); ++i) {
    // Lengths 21 and 30 need 21 + 30 + 12 = 63: a distance of 31 gives 62 and fails, 32 gives 64
    // and passes.
    const int32_t distance = std::abs(centres[i] - centres[i - 1]);
    // Twice the distance against the sum of the lengths keeps halves exact.
    if (2 * distance < lengths[i] + lengths[i - 1] + 2 * kTickLabelGap) return false;
  }
  return true;
}

}  // namespace kelvox
