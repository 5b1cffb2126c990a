#include "graph/plot/designed_plot.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/float_rule.h"
#include "model/vector_registers.h"

namespace kelvox {

namespace {

constexpr Rgb kBacteriaColour{255, 0, 0};
constexpr Rgb kNutrientColour{0, 0, 255};
constexpr Pen kThinBlackPen{kBlackRgb, 1};

constexpr int32_t kCurveWidth = 2;
constexpr int32_t kAxisOverhang = 20;          // how far both axes reach past the frame
constexpr int32_t kValueAxisTopOverhang = 40;  // room above the scale maximum
constexpr int32_t kTickHalfLength = 5;
constexpr int32_t kTimeLabelGap = 7;     // from the time axis down to its labels
constexpr int32_t kTimeTitleInset = 15;  // the time title starts this far before the end
constexpr int32_t kValueLabelX = 42;     // left edge of the value labels
constexpr int32_t kValueLabelRise = 8;   // a value label sits this far above its tick
constexpr PlotPoint kBacteriaTitlePosition{6, 10};
constexpr PlotPoint kNutrientTitlePosition{6, 30};

void AddLine(PlotPicture& picture, PlotPoint from, PlotPoint to) {
  picture.items.emplace_back(PlotLine{from, to, kThinBlackPen});
}

// Texts are opaque on the white of the plot.
void AddText(PlotPicture& picture, PlotPoint topLeft, std::string text, Rgb colour) {
  picture.items.emplace_back(PlotText{topLeft, std::move(text), colour, kWhiteRgb});
}

// The points of one series, each checked as it is formed.
void AddSeries(PlotPicture& picture, const std::vector<double>& time,
               const std::vector<double>& values, int32_t steps, int32_t hours, double scaleMaximum,
               const PlotFrame& frame, Rgb colour) {
  // The curve joins the picture before its points, so that a point that fails
  // leaves the points before it drawn.
  auto& curve = std::get<PlotPolyline>(
      picture.items.emplace_back(PlotPolyline{{}, Pen{colour, kCurveWidth}}));
  curve.points.reserve(static_cast<size_t>(steps) + 1);
  for (int32_t i = 0; i <= steps; ++i) {
    curve.points.push_back({PointX(time[i], hours, frame),
                            ValueY(HeldToThePlot(values[i], scaleMaximum), scaleMaximum, frame)});
  }
}

void AddCurve(PlotPicture& picture, std::vector<PlotPoint> points, Rgb colour) {
  picture.items.emplace_back(PlotPolyline{std::move(points), Pen{colour, kCurveWidth}});
}

// Both curves' points as AddSeries forms them, with the flags read once after
// the last point instead of around each operation, and each time's x formed
// once for both. False where an operation or a rounding would have failed: the
// checked points then fail where it happened.
bool UncheckedCurves(const PlannedRun& plan, double scaleMaximum, const PlotFrame& frame,
                     std::vector<PlotPoint>& bacteria, std::vector<PlotPoint>& nutrient) {
  const size_t count = static_cast<size_t>(plan.steps) + 1;
  bacteria.resize(count);
  nutrient.resize(count);
  fp::ClearFlags();
  for (size_t i = 0; i < count; ++i) {
    int32_t x = 0;
    int32_t bacteriaY = 0;
    int32_t nutrientY = 0;
    if (!UncheckedPointX(plan.time[i], plan.hours, frame, x) ||
        !UncheckedValueY(HeldToThePlot(plan.bacteria[i], scaleMaximum), scaleMaximum, frame,
                         bacteriaY) ||
        !UncheckedValueY(HeldToThePlot(plan.nutrient[i], scaleMaximum), scaleMaximum, frame,
                         nutrientY)) {
      return false;
    }
    bacteria[i] = {x, bacteriaY};
    nutrient[i] = {x, nutrientY};
  }
  return fp::PendingFault() == FloatFault::kNone;
}

void AddTimeTicks(PlotPicture& picture, int32_t hours, const PlotFrame& frame) {
  for (TimeTick& tick : TimeTicks(hours, frame)) {
    AddLine(picture, {tick.x, frame.bottom - kTickHalfLength},
            {tick.x, frame.bottom + kTickHalfLength});
    AddText(picture, {tick.labelX, frame.bottom + kTimeLabelGap}, std::move(tick.label), kBlackRgb);
  }
}

void AddValueTick(PlotPicture& picture, int32_t row, double value, const PlotFrame& frame) {
  AddLine(picture, {frame.left - kTickHalfLength, row}, {frame.left + kTickHalfLength, row});
  AddText(picture, {kValueLabelX, row - kValueLabelRise}, ValueText(value), kBlackRgb);
}

}  // namespace

void ClearGraph(PlotPicture& picture, int32_t width, int32_t height) {
  picture.items.emplace_back(PlotRectangle{{0, 0}, {width, height}, kThinBlackPen, kWhiteRgb});
}

void DrawAxes(PlotPicture& picture, const PlotFrame& frame, const std::string& timeTitle,
              const std::string& bacteriaTitle, const std::string& nutrientTitle) {
  AddLine(picture, {frame.left - kAxisOverhang, frame.bottom},
          {frame.right + kAxisOverhang, frame.bottom});
  AddLine(picture, {frame.left, frame.top - kValueAxisTopOverhang},
          {frame.left, frame.bottom + kAxisOverhang});
  AddText(picture, {frame.right - kTimeTitleInset, frame.bottom + kTimeLabelGap}, timeTitle,
          kBlackRgb);
  AddText(picture, kBacteriaTitlePosition, bacteriaTitle, kBacteriaColour);
  AddText(picture, kNutrientTitlePosition, nutrientTitle, kNutrientColour);
}

void DrawCurves(PlotPicture& picture, const PlannedRun& plan, const PlotFrame& frame,
                bool labelMaximum) {
  ReleaseUpperVectorHalves();
  const int32_t steps = plan.steps;
  const int32_t hours = plan.hours;
  const double scaleMaximum = ScaleMaximum(plan.nutrient[0], plan.maxBiomass);

  std::vector<PlotPoint> bacteria;
  std::vector<PlotPoint> nutrient;
  const bool unchecked = UncheckedCurves(plan, scaleMaximum, frame, bacteria, nutrient);
  if (unchecked) {
    AddCurve(picture, std::move(bacteria), kBacteriaColour);
  } else {
    AddSeries(picture, plan.time, plan.bacteria, steps, hours, scaleMaximum, frame,
              kBacteriaColour);
  }
  const int32_t firstBacteriaRow = ValueY(plan.bacteria[0], scaleMaximum, frame);
  const int32_t maximumRow = MaximumRow(plan.bacteria, steps, plan.maxBiomass, scaleMaximum, frame);

  if (unchecked) {
    AddCurve(picture, std::move(nutrient), kNutrientColour);
  } else {
    AddSeries(picture, plan.time, plan.nutrient, steps, hours, scaleMaximum, frame,
              kNutrientColour);
  }
  const int32_t firstNutrientRow = ValueY(plan.nutrient[0], scaleMaximum, frame);

  AddTimeTicks(picture, hours, frame);

  AddValueTick(picture, firstBacteriaRow, plan.bacteria[0], frame);
  if (maximumRow != -1 && labelMaximum) {
    AddValueTick(picture, maximumRow, plan.maxBiomass, frame);
  }
  AddValueTick(picture, firstNutrientRow, plan.nutrient[0], frame);
}

}  // namespace kelvox
