/*
 * Fits the frame and the axes to a set of runs and maps between values and pixels. InUnits first
 * converts each run; LayOutTeachingPlot then scans all of them for their extremes and builds the
 * axes over these; the pixel functions read the finished layout. The runs must have been converted
 * with the same units as the options name, since the layout takes their numbers as they are.
 */
#include "graph/plot/teaching_layout.h"

#include <algorithm>
#include <limits>

namespace kelvox {

namespace {

// Room for the value labels left of the frame and, in real units, right of it.
constexpr int32_t kLeftMargin = 90;
constexpr int32_t kRightMargin = 40;
constexpr int32_t kRightAxisMargin = 90;
constexpr int32_t kTopMargin = 60;
// Tick labels and the time axis's title below the frame.
constexpr int32_t kBottomMargin = 55;

// The largest value never falls below 0, and the smallest positive one stays infinite until a
// positive value is seen. Zeros are passed over because a logarithmic axis cannot show them.
struct Range {
  double largest = 0.0;
  double smallestPositive = std::numeric_limits<double>::infinity();

  void Take(const std::vector<double>& values) {
    for (const double value : values) {
      largest = std::max(largest, value);
      if (value > 0.0) smallestPositive = std::min(smallestPositive, value);
    }
  }
};

ValueAxis ValueAxisOver(const Range& range, bool logarithmic, int32_t length,
                        const TextMeasure& measure, const NumberSeparators& separators) {
  // Along a vertical axis each label takes up the same height whatever its text; the time axis
  // passes the width instead.
  const LabelLength height = [&measure](const std::string&) { return measure.height; };
  if (logarithmic) {
    return LogAxis(range.smallestPositive, range.largest, kMostDecades, length, height, separators);
  }
  return LinearAxisFromZero(range.largest, length, height, separators);
}

}  // namespace

ShownRun InUnits(const PlannedRun& run, const GrowthParameters& p, GraphUnits units) {
  ShownRun shown{run.time, run.bacteria, run.nutrient};
  if (units == GraphUnits::kDesign) {
    // With a = 2 and γ = 0.25, N = 1 becomes 2 and S = 1 becomes 0.5.
    for (double& N : shown.bacteria) N = N / (p.a * p.gamma);
    for (double& S : shown.nutrient) S = S / p.a;
  }
  return shown;
}

TeachingLayout LayOutTeachingPlot(const std::vector<ShownRun>& runs, const GraphOptions& options,
                                  int32_t width, int32_t height, const TextMeasure& measure,
                                  const NumberSeparators& separators) {
  const bool real = options.units == GraphUnits::kReal;
  TeachingLayout layout;
  // At a width of 800 the frame runs from 90 to 710 in real units and to 760 otherwise.
  layout.frame = {kLeftMargin, width - (real ? kRightAxisMargin : kRightMargin), kTopMargin,
                  height - kBottomMargin};
  const int32_t frameHeight = layout.frame.bottom - layout.frame.top;

  double hours = 0.0;
  Range biomass;
  Range nutrient;
  for (const ShownRun& run : runs) {
    // The last time stands for the run's length, so each run needs at least one time.
    hours = std::max(hours, run.time.back());
    biomass.Take(run.bacteria);
    nutrient.Take(run.nutrient);
  }
  layout.time =
      LinearAxisToEnd(hours, layout.frame.right - layout.frame.left, measure.width, separators);
  if (real) {
    layout.values = ValueAxisOver(biomass, options.logBiomass, frameHeight, measure, separators);
    layout.nutrient = ValueAxisOver(nutrient, false, frameHeight, measure, separators);
  } else {
    // The nutrient only raises the upper end; the lower end of a logarithmic axis still comes from
    // the biomass.
    Range shared = biomass;
    shared.largest = std::max(shared.largest, nutrient.largest);
    layout.values = ValueAxisOver(shared, options.logBiomass, frameHeight, measure, separators);
  }
  return layout;
}

int32_t TimeX(const TeachingLayout& layout, double time) {
  return AxisPixel(layout.time, time, layout.frame.left, layout.frame.right);
}

int32_t BiomassY(const TeachingLayout& layout, double biomass) {
  // The bottom comes first because y grows downwards while values grow upwards.
  return AxisPixel(layout.values, biomass, layout.frame.bottom, layout.frame.top);
}

int32_t NutrientY(const TeachingLayout& layout, double nutrient) {
  return AxisPixel(layout.nutrient ? *layout.nutrient : layout.values, nutrient,
                   layout.frame.bottom, layout.frame.top);
}

double TimeAtX(const TeachingLayout& layout, int32_t x) {
  const int32_t held = std::clamp(x, layout.frame.left, layout.frame.right);
  return AxisValueAt(layout.time, held, layout.frame.left, layout.frame.right);
}

}  // namespace kelvox
