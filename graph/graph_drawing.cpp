/*
 * Paints a growth plot straight onto a canvas: background, axes with titles, then two curves on
 * one shared scale with their ticks. The geometry helpers turn hours and values into pixels, and
 * the code here adds colours, widths and fixed offsets. The canvas keeps its pen, brush and font
 * colour between calls, so each step either sets what it needs or relies on its caller having done
 * so.
 */
#include "graph/graph_drawing.h"

#include <vector>

namespace kelvox {

namespace {

const QColor kBlack{0, 0, 0};
const QColor kWhite{255, 255, 255};
const QColor kBacteriaColour{255, 0, 0};
const QColor kNutrientColour{0, 0, 255};

constexpr int kCurveWidth = 2;
constexpr int kAxisOverhang = 20;          // how far both axes reach past the frame
constexpr int kValueAxisTopOverhang = 40;  // room above the scale maximum
constexpr int kTickHalfLength = 5;
constexpr int kTimeLabelGap = 7;     // from the time axis down to its labels
constexpr int kTimeTitleInset = 15;  // the time title starts this far before the end
constexpr int kValueLabelX = 42;     // left edge of the value labels
constexpr int kValueLabelRise = 8;   // a value label sits this far above its tick
constexpr QPoint kBacteriaTitlePosition{6, 10};
constexpr QPoint kNutrientTitlePosition{6, 30};

// Joins the points 0 to steps with the caller's pen. Both vectors need at least steps + 1 entries,
// as the loop includes index steps; point 0 only places the pen, so with 0 steps no line is drawn.
void DrawSeries(Canvas& canvas, const std::vector<double>& time, const std::vector<double>& values,
                int32_t steps, int32_t hours, double scaleMaximum, const PlotFrame& frame) {
  canvas.MoveTo(PointX(time[0], hours, frame), ValueY(values[0], scaleMaximum, frame));
  for (int32_t i = 1; i <= steps; ++i) {
    canvas.LineTo(PointX(time[i], hours, frame), ValueY(values[i], scaleMaximum, frame));
  }
}

void DrawTimeTicks(Canvas& canvas, int32_t hours, const PlotFrame& frame) {
  // The nutrient curve comes just before and leaves a wide blue pen.
  canvas.SetPenWidth(1);
  canvas.SetPenColour(kBlack);
  for (const TimeTick& tick : TimeTicks(hours, frame)) {
    canvas.Line(tick.x, frame.bottom - kTickHalfLength, tick.x, frame.bottom + kTickHalfLength);
    canvas.SetFontColour(kBlack);
    canvas.TextOut(tick.labelX, frame.bottom + kTimeLabelGap, QString::fromStdString(tick.label));
  }
}

// Draws in the pen and font colour the caller has set. The label keeps a fixed x whatever the
// frame; a tick at row 200 has its label at y 192.
void DrawValueTick(Canvas& canvas, int32_t row, double value, const PlotFrame& frame) {
  canvas.Line(frame.left - kTickHalfLength, row, frame.left + kTickHalfLength, row);
  canvas.TextOut(kValueLabelX, row - kValueLabelRise, QString::fromStdString(ValueText(value)));
}

}  // namespace

void ClearGraph(Canvas& canvas, int32_t width, int32_t height) {
  canvas.SetPenWidth(1);
  canvas.SetPenColour(kBlack);
  canvas.SetBrushColour(kWhite);
  canvas.Rectangle(0, 0, width, height);
}

void DrawAxes(Canvas& canvas, const PlotFrame& frame, const QString& timeTitle,
              const QString& bacteriaTitle, const QString& nutrientTitle) {
  canvas.SetPenColour(kBlack);
  canvas.SetPenWidth(1);
  canvas.Line(frame.left - kAxisOverhang, frame.bottom, frame.right + kAxisOverhang, frame.bottom);
  // Rows grow downwards, so subtracting reaches up: a frame from row 50 to row 400 gives an axis
  // from row 10 to row 420.
  canvas.Line(frame.left, frame.top - kValueAxisTopOverhang, frame.left,
              frame.bottom + kAxisOverhang);
  canvas.SetFontColour(kBlack);
  canvas.TextOut(frame.right - kTimeTitleInset, frame.bottom + kTimeLabelGap, timeTitle);
  canvas.SetFontColour(kBacteriaColour);
  canvas.TextOut(kBacteriaTitlePosition.x(), kBacteriaTitlePosition.y(), bacteriaTitle);
  canvas.SetFontColour(kNutrientColour);
  canvas.TextOut(kNutrientTitlePosition.x(), kNutrientTitlePosition.y(), nutrientTitle);
}

void DrawCurves(Canvas& canvas, const PlannedRun& plan, const PlotFrame& frame, bool labelMaximum) {
  const int32_t steps = plan.steps;
  const int32_t hours = plan.hours;
  // One maximum for both curves keeps their heights comparable; it is worked out before anything
  // is drawn, so a failure here adds no curve.
  const double scaleMaximum = ScaleMaximum(plan.nutrient[0], plan.maxBiomass);

  canvas.SetPenWidth(kCurveWidth);
  canvas.SetPenColour(kBacteriaColour);
  DrawSeries(canvas, plan.time, plan.bacteria, steps, hours, scaleMaximum, frame);
  const int32_t firstBacteriaRow = ValueY(plan.bacteria[0], scaleMaximum, frame);
  const int32_t maximumRow = MaximumRow(plan.bacteria, steps, plan.maxBiomass, scaleMaximum, frame);

  canvas.SetPenColour(kNutrientColour);
  DrawSeries(canvas, plan.time, plan.nutrient, steps, hours, scaleMaximum, frame);
  const int32_t firstNutrientRow = ValueY(plan.nutrient[0], scaleMaximum, frame);

  DrawTimeTicks(canvas, hours, frame);

  canvas.SetPenWidth(1);
  canvas.SetPenColour(kBlack);
  canvas.SetFontColour(kBlack);
  DrawValueTick(canvas, firstBacteriaRow, plan.bacteria[0], frame);
  // A row of -1 means there is no maximum to mark, even when the label is wanted.
  if (maximumRow != -1 && labelMaximum) {
    DrawValueTick(canvas, maximumRow, plan.maxBiomass, frame);
  }
  DrawValueTick(canvas, firstNutrientRow, plan.nutrient[0], frame);

  // Puts the defaults back for whoever draws next. An exception above skips these lines, which is
  // why ClearGraph sets its own pen.
  canvas.SetPenWidth(1);
  canvas.SetPenColour(kCanvasDefaultColour);
  canvas.SetFontColour(kCanvasDefaultColour);
}

}  // namespace kelvox
