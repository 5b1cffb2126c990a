/*
 * Describes the whole teaching graph as a list of drawing items. DrawTeachingPicture converts the
 * current and the kept runs to the chosen units, lays out axes that hold them all, and passes one
 * PictureBuilder through the helpers for grid, axes, titles, curves, marks and legend. The order
 * of these calls matters twice: later items lie over earlier ones, and a label that searches for
 * its place avoids only the texts added before it. The caption functions turn times and parameters
 * into translated sentences and draw nothing themselves.
 */
#include "graph/plot/teaching_plot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "base/translated_text.h"
#include "graph/plot/growth_facts.h"
#include "graph/plot/lag_mark.h"
#include "graph/plot/plot_label_places.h"
#include "graph/plot/value_reading.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {

const Rgb kBacteria{255, 0, 0};
const Rgb kNutrient{0, 0, 255};
const Rgb kGrid{225, 225, 225};
// Paler tints of the same red and blue, so that the hue still tells bacteria from nutrient while
// the kept runs stand back behind the current one.
const Rgb kKeptBacteria{255, 165, 165};
const Rgb kKeptNutrient{165, 165, 255};
const Rgb kKeptNumber{190, 90, 90};
const Rgb kPeakMark{110, 110, 110};

constexpr int32_t kCurveWidth = 2;
constexpr int32_t kTickLength = 5;
constexpr int32_t kLabelGap = 8;    // between a tick and its label
constexpr int32_t kTitleInset = 6;  // of the axis titles from the bitmap's edges
constexpr int32_t kTitleTop = 10;
constexpr int32_t kLegendTop = 4;
constexpr int32_t kLegendSample = 18;  // length of a legend entry's line
constexpr int32_t kLegendGap = 24;
constexpr int32_t kMarkGap = 4;     // between a mark and its label
constexpr int32_t kSlopeLift = 14;  // the slope's guide runs this far above the curve
constexpr int kMarkDigits = 3;

// Appends the items of the picture and remembers where its texts lie, so that
// the labels placed later keep clear of them.
class PictureBuilder {
 public:
  PictureBuilder(std::vector<PlotItem>& items, const TextMeasure& measure, const PlotFrame& frame)
      : items_(items), measure_(measure), frame_(frame) {}

  void Line(PlotPoint from, PlotPoint to, Rgb colour, int32_t width = 1) {
    items_.push_back(PlotLine{from, to, Pen{colour, width}});
  }

  void DashedLine(PlotPoint from, PlotPoint to, Rgb colour) {
    items_.push_back(PlotLine{from, to, Pen{colour, 1, LineStyle::kDashed}});
  }

  void Polyline(std::vector<PlotPoint> points, Rgb colour) {
    items_.push_back(PlotPolyline{std::move(points), Pen{colour, kCurveWidth}});
  }

  LabelBox BoxAt(int32_t x, int32_t y, const std::string& text) const {
    return {x, y, measure_.width(text), measure_.height};
  }

  // Puts the text exactly at the given box and records the box without testing it, so tick labels
  // and titles never move. Lines and curves are not recorded: a label may lie across them, and its
  // white background keeps it readable there.
  void Text(const LabelBox& box, const std::string& text, Rgb colour) {
    items_.push_back(PlotText{{box.x, box.y}, text, colour, kWhiteRgb, TextAlignment::kLeft});
    taken_.push_back(box);
  }

  // The text at the free place nearest to `wanted`, inside the bitmap.
  void PlacedText(LabelBox wanted, const std::string& text, Rgb colour, int32_t bitmapHeight) {
    // The search moves the box up or down in steps of 2 pixels and never sideways, so the caller
    // must settle x first. When no place is free the text is drawn at the wanted one and may cover
    // another.
    Text(FreePlace(wanted, taken_, 2, 0, bitmapHeight), text, colour);
  }

  const PlotFrame& frame() const { return frame_; }
  const TextMeasure& measure() const { return measure_; }

 private:
  // The item list and the measure are held by reference and must outlive the builder; the frame is
  // a copy.
  std::vector<PlotItem>& items_;
  const TextMeasure& measure_;
  PlotFrame frame_;
  std::vector<LabelBox> taken_;
};

// Keeps the converted series beside the run as planned, because the marks are found from the
// planned g/l values and drawn from the shown ones. InUnits keeps every element in its place, so
// an index found in one is valid in the other. The pointers lead into the scene, which must
// outlive this.
struct RunInUnits {
  ShownRun shown;
  const PlannedRun* run;
  const GrowthParameters* parameters;
};

// Gives one point per time, so there must be at least as many values as times. The flag picks the
// axis: in real units biomass and nutrient have different scales, and the wrong one would put the
// curve at the wrong height.
std::vector<PlotPoint> CurvePoints(const TeachingLayout& layout, const std::vector<double>& time,
                                   const std::vector<double>& values, bool biomass) {
  std::vector<PlotPoint> points;
  points.reserve(time.size());
  for (size_t i = 0; i < time.size(); ++i) {
    points.push_back({TimeX(layout, time[i]),
                      biomass ? BiomassY(layout, values[i]) : NutrientY(layout, values[i])});
  }
  return points;
}

// Follows the ticks of the left and the time axis only; the nutrient axis on the right has ticks
// but no grid lines of its own.
void DrawGrid(PictureBuilder& picture, const TeachingLayout& layout) {
  const PlotFrame& f = layout.frame;
  for (const AxisTick& tick : layout.values.ticks) {
    const int32_t y = BiomassY(layout, tick.value);
    // A tick on the frame's bottom, or at its left in the loop below, is left out, since the black
    // axis runs there.
    if (y != f.bottom) picture.Line({f.left, y}, {f.right, y}, kGrid);
  }
  for (const AxisTick& tick : layout.time.ticks) {
    const int32_t x = TimeX(layout, tick.value);
    if (x != f.left) picture.Line({x, f.top}, {x, f.bottom}, kGrid);
  }
}

void DrawAxes(PictureBuilder& picture, const TeachingLayout& layout, GraphUnits units) {
  const PlotFrame& f = layout.frame;
  const TextMeasure& measure = picture.measure();
  const int32_t halfHeight = measure.height / 2;
  // Thin lines leave out their end pixel, so the end lies one further for the pixel at f.right to
  // be drawn. The vertical axes below do the same at the bottom.
  picture.Line({f.left, f.bottom}, {f.right + 1, f.bottom}, kBlackRgb);
  picture.Line({f.left, f.top}, {f.left, f.bottom + 1}, kBlackRgb);

  // In real units the left axis belongs to the biomass alone and its labels take that colour; in
  // normalised units both curves share it, so they are black.
  const Rgb valueColour = units == GraphUnits::kReal ? kBacteria : kBlackRgb;
  for (const AxisTick& tick : layout.values.ticks) {
    const int32_t y = BiomassY(layout, tick.value);
    picture.Line({f.left - kTickLength, y}, {f.left, y}, kBlackRgb);
    const int32_t width = measure.width(tick.label);
    // Right-aligned, so that labels of different lengths all end 8 pixels left of the frame: with
    // the frame at 90, a label 30 wide starts at 52 and ends at 82. Half the text height centres
    // it on the tick.
    picture.Text({f.left - kLabelGap - width, y - halfHeight, width, measure.height}, tick.label,
                 valueColour);
  }
  if (layout.nutrient) {
    picture.Line({f.right, f.top}, {f.right, f.bottom + 1}, kBlackRgb);
    for (const AxisTick& tick : layout.nutrient->ticks) {
      const int32_t y = NutrientY(layout, tick.value);
      // Starts one pixel outside the axis line, as the left ticks end just before theirs, so that
      // neither draws over it.
      picture.Line({f.right + 1, y}, {f.right + 1 + kTickLength, y}, kBlackRgb);
      picture.Text(picture.BoxAt(f.right + kLabelGap, y - halfHeight, tick.label), tick.label,
                   kNutrient);
    }
  }
  for (const AxisTick& tick : layout.time.ticks) {
    const int32_t x = TimeX(layout, tick.value);
    picture.Line({x, f.bottom + 1}, {x, f.bottom + 1 + kTickLength}, kBlackRgb);
    const int32_t width = measure.width(tick.label);
    picture.Text({x - width / 2, f.bottom + kLabelGap, width, measure.height}, tick.label,
                 kBlackRgb);
  }
}

// The axis titles; returns the x where the room for a legend at the top begins
// and the x where it ends.
std::pair<int32_t, int32_t> DrawTitles(PictureBuilder& picture, const TeachingLayout& layout,
                                       const GraphOptions& options, int32_t width) {
  const PlotFrame& f = layout.frame;
  const TextMeasure& measure = picture.measure();
  const std::string logNote = options.logBiomass ? Translated("Kelvox", ", log scale") : "";
  int32_t legendLeft = 0;
  int32_t legendRight = width;
  if (options.units == GraphUnits::kReal) {
    const std::string bacteria = Translated("Kelvox", "Bacteria N [g/l]") + logNote;
    const std::string nutrient = Translated("Kelvox", "Nutrient S [g/l]");
    // The two titles stand in opposite corners, each above its own axis, and the legend gets the
    // space between them.
    const LabelBox left = picture.BoxAt(kTitleInset, kTitleTop, bacteria);
    const LabelBox right =
        picture.BoxAt(width - kTitleInset - measure.width(nutrient), kTitleTop, nutrient);
    picture.Text(left, bacteria, kBacteria);
    picture.Text(right, nutrient, kNutrient);
    legendLeft = left.x + left.width;
    legendRight = right.x;
  } else {
    const std::string bacteria = Translated("Kelvox", "Bacteria (*)") + logNote;
    const std::string nutrient = Translated("Kelvox", "Nutrient (*)") + logNote;
    const LabelBox top = picture.BoxAt(kTitleInset, kTitleTop, bacteria);
    const LabelBox below = picture.BoxAt(kTitleInset, kTitleTop + 20, nutrient);
    picture.Text(top, bacteria, kBacteria);
    picture.Text(below, nutrient, kNutrient);
    // Here both titles stand at the left, one below the other, so the legend starts after the
    // wider one and may run on to the bitmap's right edge.
    legendLeft = std::max(top.x + top.width, below.x + below.width);
  }
  const std::string time = Translated("Kelvox", "Time [h]");
  const int32_t timeWidth = measure.width(time);
  // Centred under the frame, one text height and 3 pixels below the top of the tick labels, so
  // that it clears them.
  picture.Text({(f.left + f.right - timeWidth) / 2, f.bottom + kLabelGap + measure.height + 3,
                timeWidth, measure.height},
               time, kBlackRgb);
  // If the left title ends at 130 and the right one starts at 670, the legend may use 154 to 646.
  return {legendLeft + kLegendGap, legendRight - kLegendGap};
}

void DrawLegend(PictureBuilder& picture, const std::vector<std::string>& entries,
                std::pair<int32_t, int32_t> room) {
  const TextMeasure& measure = picture.measure();
  std::vector<int32_t> widths;
  for (const std::string& entry : entries) {
    // The sample line, the gap and the text count as one width, so that a row never breaks between
    // a line and its name: a text 60 wide needs 82.
    widths.push_back(kLegendSample + kMarkGap + measure.width(entry));
  }
  const std::vector<LabelBox> boxes =
      FlowInRows(widths, measure.height, room.first, room.second, kLegendTop, kLegendGap);
  for (size_t i = 0; i < entries.size(); ++i) {
    // FlowInRows returns one box per width in the same order, so the index joins box and entry.
    const LabelBox& box = boxes[i];
    const int32_t y = box.y + measure.height / 2;
    // Entry 0 is the current run; those after it are kept runs and take the pale colour of their
    // curves.
    picture.Line({box.x, y}, {box.x + kLegendSample, y}, i == 0 ? kBacteria : kKeptBacteria,
                 kCurveWidth);
    picture.Text(picture.BoxAt(box.x + kLegendSample + kMarkGap, box.y, entries[i]), entries[i],
                 kBlackRgb);
  }
}

void DrawModelMarks(PictureBuilder& picture, const TeachingLayout& layout,
                    const RunInUnits& current, GraphUnits units, const NumberSeparators& separators,
                    int32_t height) {
  const PlotFrame& f = layout.frame;
  const TextMeasure& measure = picture.measure();
  // Without a break-even value both the line and its caption are left out.
  if (const std::optional<double> sStar = BreakEvenNutrient(*current.parameters)) {
    // The value comes in g/l and is divided by a, just as InUnits does with the nutrient, so that
    // the line meets the curve at the right height in either unit.
    const double shown = units == GraphUnits::kReal ? *sStar : *sStar / current.parameters->a;
    const int32_t y = NutrientY(layout, shown);
    picture.DashedLine({f.left, y}, {f.right, y}, kNutrient);
    const std::string text = BreakEvenText(shown, units, separators);
    const int32_t width = measure.width(text);
    // Asks for a place just above the line, ending at the frame's right side.
    picture.PlacedText(
        {f.right - width - kMarkGap, y - measure.height - kMarkGap, width, measure.height}, text,
        kNutrient, height);
  }
  const size_t mark = BiomassMarkIndex(*current.run, *current.parameters);
  // Times are the same in both units, so the planned run can be read directly.
  const double markTime = current.run->time[mark];
  const int32_t x = TimeX(layout, markTime);
  picture.DashedLine({x, f.top}, {x, f.bottom}, kPeakMark);
  // The line stands at the same index in either case; only the wording depends on whether the
  // culture has levelled off.
  const std::string text = LevelledOffIndex(*current.run, *current.parameters)
                               ? LevelledOffText(markTime, separators)
                               : PeakText(markTime, separators);
  const int32_t width = measure.width(text);
  // The caption goes to the right of the line if it fits inside the frame, else to the left. With
  // the frame ending at 760, x = 700 and a width of 80, it would reach 784 and so starts at 616.
  const int32_t textX = x + kMarkGap + width <= f.right ? x + kMarkGap : x - kMarkGap - width;
  picture.PlacedText({textX, f.top + kMarkGap, width, measure.height}, text, kBlackRgb, height);
}

void DrawSlopeMark(PictureBuilder& picture, const TeachingLayout& layout, const RunInUnits& current,
                   const NumberSeparators& separators, int32_t height) {
  const PlotFrame& f = layout.frame;
  const TextMeasure& measure = picture.measure();
  const GrowthParameters& p = *current.parameters;
  const std::string text = SlopeText(p, separators);
  const int32_t width = measure.width(text);
  // Above the frame, clear of the curves; the guide line by the curve shows
  // where the slope is read.
  const LabelBox wanted{f.left + 2 * kMarkGap, f.top - measure.height - kMarkGap, width,
                        measure.height};
  // Without an exponential phase the guide is left out, but the caption below is still placed.
  if (const std::optional<IndexRange> phase = ExponentialPhase(*current.run, p)) {
    const double t0 = current.shown.time[phase->first];
    const double t1 = current.shown.time[phase->last];
    const double n0 = current.shown.bacteria[phase->first];
    const PlotPoint from{TimeX(layout, t0), BiomassY(layout, n0) - kSlopeLift};
    // Steady exponential growth is a straight line on a logarithmic axis, so two end points are
    // enough. A net rate of 0.5 per hour over 2 hours multiplies the start value by e, about 2.72.
    // Normalising only scales N by a constant, so the same rate holds in both units; lifting both
    // ends equally keeps the slope.
    const PlotPoint to{TimeX(layout, t1),
                       BiomassY(layout, n0 * std::exp(StartNetRate(p) * (t1 - t0))) - kSlopeLift};
    picture.DashedLine(from, to, kBlackRgb);
  }
  picture.PlacedText(wanted, text, kBlackRgb, height);
}

}  // namespace

// The value must already be in the given units: they choose only the wording here and convert
// nothing.
std::string BreakEvenText(double shown, GraphUnits units, const NumberSeparators& separators) {
  const std::string value = SignificantText(shown, kMarkDigits, separators);
  if (units == GraphUnits::kReal) {
    return WithArguments(
        Translated("Kelvox", "S* = a·m / (r − m) = %1 g/l: below it the bacteria shrink"), {value});
  }
  return WithArguments(
      Translated("Kelvox", "S*/a = m / (r − m) = %1: below it the bacteria shrink"), {value});
}

std::string PeakText(double time, const NumberSeparators& separators) {
  return WithArguments(Translated("Kelvox", "largest biomass at t = %1 h"),
                       {FixedPointText(time, 2, separators)});
}

std::string LevelledOffText(double time, const NumberSeparators& separators) {
  return WithArguments(Translated("Kelvox", "levelled off at t = %1 h (within 1 % of N0 + γ·S0)"),
                       {FixedPointText(time, 2, separators)});
}

std::string SlopeText(const GrowthParameters& p, const NumberSeparators& separators) {
  const auto text = [&separators](double value) {
    return SignificantText(value, kMarkDigits, separators);
  };
  const double net = StartNetRate(p);
  // A doubling time exists only for a growing culture, and it chooses this wording. A net rate of
  // 0.693 per hour gives about 0.301 decades per hour and a doubling time of about 1 hour.
  if (const std::optional<double> doubling = DoublingTime(p)) {
    // The log axis counts decades: ln N rising by k is log10 N rising by k / ln 10.
    return WithArguments(Translated("Kelvox",
                                    "slope at the start μ(S0) − m = %1 per h, %2 decades per h; "
                                    "doubling time ln 2 / (μ(S0) − m) = %3 h"),
                         {text(net), text(net / std::numbers::ln10), text(*doubling)});
  }
  if (const std::optional<double> halving = HalvingTime(p)) {
    return WithArguments(Translated("Kelvox",
                                    "μ(S0) − m = %1 per h: the biomass cannot grow; "
                                    "it halves every ln 2 / (m − μ(S0)) = %2 h"),
                         {text(net), text(*halving)});
  }
  // Reached when there is neither a doubling nor a halving time.
  return Translated("Kelvox", "μ(S0) − m = 0: the biomass cannot grow");
}

TeachingPicture DrawTeachingPicture(const TeachingScene& scene, int32_t width, int32_t height,
                                    const TextMeasure& measure,
                                    const NumberSeparators& separators) {
  const GraphUnits units = scene.options.units;
  std::vector<RunInUnits> runs;
  // The current run goes in first and the kept ones follow in order, so runs[k] is scene.kept[k -
  // 1] for k from 1. The colours, the numbers at the curves and the legend all rely on this.
  runs.push_back({InUnits(scene.run, scene.parameters, units), &scene.run, &scene.parameters});
  for (const KeptRun& kept : scene.kept) {
    runs.push_back({InUnits(kept.run, kept.parameters, units), &kept.run, &kept.parameters});
  }
  std::vector<ShownRun> shown;
  for (const RunInUnits& run : runs) shown.push_back(run.shown);

  TeachingPicture picture;
  // Laid out over every run, so that a kept curve larger or longer than the current one still fits
  // the axes.
  picture.layout = LayOutTeachingPlot(shown, scene.options, width, height, measure, separators);
  picture.picture.width = width;
  picture.picture.height = height;
  const TeachingLayout& layout = picture.layout;
  // The builder appends to the picture's own list, so the items pushed directly and those added
  // through it share one drawing order.
  PictureBuilder builder(picture.picture.items, measure, layout.frame);

  // Must be the first item, because its white fill covers the whole bitmap.
  picture.picture.items.push_back(
      PlotRectangle{{0, 0}, {width, height}, Pen{kBlackRgb}, kWhiteRgb});
  DrawGrid(builder, layout);
  DrawAxes(builder, layout, units);
  const std::pair<int32_t, int32_t> legendRoom = DrawTitles(builder, layout, scene.options, width);

  // The kept curves are drawn before the current one, so that it stays on top where they cross.
  for (size_t k = 1; k < runs.size(); ++k) {
    const ShownRun& run = runs[k].shown;
    builder.Polyline(CurvePoints(layout, run.time, run.bacteria, true), kKeptBacteria);
    builder.Polyline(CurvePoints(layout, run.time, run.nutrient, false), kKeptNutrient);
  }
  const ShownRun& current = runs.front().shown;
  builder.Polyline(CurvePoints(layout, current.time, current.bacteria, true), kBacteria);
  builder.Polyline(CurvePoints(layout, current.time, current.nutrient, false), kNutrient);
  // Within the lag the nutrient stays at the top and the biomass at the
  // bottom, so the caption stands halfway up, before the line where the lag
  // leaves room for it, else after it.
  if (LagEndsWithin(scene.lagHours, scene.run.hours)) {
    const PlotFrame& f = layout.frame;
    const int32_t x = TimeX(layout, scene.lagHours);
    builder.DashedLine({x, f.top}, {x, f.bottom}, kLagColour);
    const std::string caption = LagEndCaption();
    const int32_t captionWidth = measure.width(caption);
    // With the frame starting at 90, a line at x = 150 and a caption 80 wide, the left place would
    // begin at 66, so the caption goes to 154 instead.
    const int32_t textX =
        x - kMarkGap - captionWidth >= f.left ? x - kMarkGap - captionWidth : x + kMarkGap;
    builder.PlacedText({textX, (f.top + f.bottom) / 2, captionWidth, measure.height}, caption,
                       kLagColour, height);
  }

  // Numbers each kept curve just above its biomass mark, with the number that its legend entry
  // carries.
  for (size_t k = 1; k < runs.size(); ++k) {
    const size_t peak = BiomassMarkIndex(*runs[k].run, *runs[k].parameters);
    const std::string number = std::to_string(k);
    const int32_t numberWidth = measure.width(number);
    builder.PlacedText({TimeX(layout, runs[k].shown.time[peak]) - numberWidth / 2,
                        BiomassY(layout, runs[k].shown.bacteria[peak]) - measure.height - kMarkGap,
                        numberWidth, measure.height},
                       number, kKeptNumber, height);
  }

  // With no kept run there is nothing to tell apart, and the legend stays empty.
  if (!scene.kept.empty()) {
    picture.legend.push_back(Translated("Kelvox", "current values"));
    // The current values are wrapped as a kept run, so that KeptRunName receives both sides in the
    // same form.
    const KeptRun currentValues{
        scene.parameters, {}, scene.bacteriaName, RunOptions{scene.lagHours, scene.endAtHours}};
    for (size_t k = 0; k < scene.kept.size(); ++k) {
      picture.legend.push_back(std::to_string(k + 1) + ": " +
                               KeptRunName(scene.kept[k], currentValues, separators));
    }
    DrawLegend(builder, picture.legend, legendRoom);
  }
  // The model's marks and the slope describe the current run only.
  if (scene.options.modelMarks) {
    DrawModelMarks(builder, layout, runs.front(), units, separators, height);
  }
  // Only a logarithmic axis shows a constant growth rate as one straight slope, so the mark is
  // tied to that option.
  if (scene.options.logBiomass) DrawSlopeMark(builder, layout, runs.front(), separators, height);
  return picture;
}

}  // namespace kelvox
