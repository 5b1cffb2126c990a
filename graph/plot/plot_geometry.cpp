#include "graph/plot/plot_geometry.h"

#include <algorithm>
#include <limits>

#include "model/float_rule.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {

// Values far above the scale (an overshooting series at extreme growth rates)
// give rows beyond any bitmap; they are held to the painter's integer range,
// where the line to them still leaves the bitmap through the top edge.
int32_t ToPixel(int64_t coordinate) {
  return static_cast<int32_t>(std::clamp<int64_t>(coordinate, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Characters, not bytes: a decimal separator may take several bytes in UTF-8.
size_t CharacterCount(const std::string& text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool ReachesMaximum(double bacteria, double bacteriaMax) {
  return CheckedLess(fp::Subtract(bacteriaMax, bacteria), 0.00001);
}

// How far right of the frame's left edge and above its bottom a point lies,
// before the rounding to pixels.
template <typename Arithmetic>
double PointOffset(double time, int32_t hours, const PlotFrame& frame) {
  const double share = Arithmetic::Divide(time, static_cast<double>(hours));
  return Arithmetic::Multiply(static_cast<double>(frame.right - frame.left), share);
}

template <typename Arithmetic>
double ValueOffset(double value, double scaleMaximum, const PlotFrame& frame) {
  const double share = Arithmetic::Divide(value, scaleMaximum);
  return Arithmetic::Multiply(static_cast<double>(frame.bottom - frame.top), share);
}

}  // namespace

PlotFrame DesignedPlotFrame(int32_t width, int32_t height) {
  return {90, width - 40, 60, height - 40};
}

int32_t PointX(double time, int32_t hours, const PlotFrame& frame) {
  return ToPixel(frame.left + RoundHalfEven(PointOffset<CheckedArithmetic>(time, hours, frame)));
}

int32_t ValueY(double value, double scaleMaximum, const PlotFrame& frame) {
  return ToPixel(frame.bottom -
                 RoundHalfEven(ValueOffset<CheckedArithmetic>(value, scaleMaximum, frame)));
}

bool UncheckedPointX(double time, int32_t hours, const PlotFrame& frame, int32_t& x) {
  int64_t offset = 0;
  if (!RoundedHalfEven(PointOffset<PlainArithmetic>(time, hours, frame), offset)) return false;
  x = ToPixel(frame.left + offset);
  return true;
}

bool UncheckedValueY(double value, double scaleMaximum, const PlotFrame& frame, int32_t& y) {
  int64_t offset = 0;
  if (!RoundedHalfEven(ValueOffset<PlainArithmetic>(value, scaleMaximum, frame), offset)) {
    return false;
  }
  y = ToPixel(frame.bottom - offset);
  return true;
}

double HeldToThePlot(double value, double scaleMaximum) {
  constexpr double kHold = 1048576.0;
  constexpr double kLargest = std::numeric_limits<double>::max();
  // Formed so that it cannot overflow.
  const double limit = scaleMaximum <= kLargest / kHold ? scaleMaximum * kHold : kLargest;
  return std::clamp(value, -limit, limit);
}

double ScaleMaximum(double firstNutrient, double bacteriaMax) {
  return CheckedGreater(bacteriaMax, firstNutrient) ? bacteriaMax : firstNutrient;
}

int32_t MaximumRow(const std::vector<double>& bacteria, int32_t steps, double bacteriaMax,
                   double scaleMaximum, const PlotFrame& frame) {
  // Searching from the end finds the last such point first.
  for (int32_t i = steps; i >= 1; --i) {
    if (ReachesMaximum(bacteria[i], bacteriaMax)) {
      return ValueY(HeldToThePlot(bacteria[i], scaleMaximum), scaleMaximum, frame);
    }
  }
  return -1;
}

int32_t TickStep(int32_t hours) { return hours / 25 + 1; }

std::vector<TimeTick> TimeTicks(int32_t hours, const PlotFrame& frame) {
  std::vector<TimeTick> ticks;
  const int32_t step = TickStep(hours);
  const int64_t width = frame.right - frame.left;
  for (int32_t k = step; k <= hours - step; k += step) {
    // The product is whole, so it is formed exactly before the one division.
    const double offset = fp::Divide(static_cast<double>(width * k), static_cast<double>(hours));
    const int32_t x = ToPixel(frame.left + RoundHalfEven(offset));
    std::string label = std::to_string(k);
    const int32_t labelX = x - (label.size() == 1 ? 3 : 6);
    ticks.push_back({k, x, std::move(label), labelX});
  }
  return ticks;
}

std::string ValueText(double value, const NumberSeparators& separators) {
  const std::string text = FixedPointText(value, 2, separators);
  const size_t length = CharacterCount(text);
  if (length == 4) return "    " + text;
  if (length == 5) return "  " + text;
  return text;
}

std::string ValueText(double value) { return ValueText(value, CurrentSeparators()); }

bool MaximumLabelWanted(const std::string& maintenanceText) {
  return !maintenanceText.empty() && maintenanceText != "0";
}

}  // namespace kelvox
