/*
 * Turns the last plotted run, the kept runs and the options into what the graph window shows and
 * reads out. PlotStarts empties the run, Plotted stores its inputs, and View then builds the
 * picture, so a changed option reaches the picture only at the next View. Readings rest on the
 * teaching picture and the g/l run that View leaves behind.
 */
#include "graph/plot/teaching_state.h"

#include "app/rules/screen_reader_text.h"
#include "graph/plot/teaching_layout.h"
#include "graph/plot/value_reading.h"
#include "model/planned_run.h"
#include "model/run_summary.h"
#include "params/rules/separators.h"

namespace kelvox {

FittedTitle FitTeachingTitle(const std::string& title, int32_t windowWidth, int32_t left,
                             int32_t top, int32_t modelTop, int32_t designedSize,
                             const TextMetrics& metrics) {
  // Leaves a margin of `left` on both sides and two pixels above the model line: a window of 600
  // with left 10 gives the title 580.
  return FitTitle(title, windowWidth - 2 * left, modelTop - top - 2, designedSize,
                  kSmallestTitleSize, metrics);
}

void TeachingState::ToggleRealUnits() {
  options_.units = options_.units == GraphUnits::kReal ? GraphUnits::kDesign : GraphUnits::kReal;
}

// The pointer to member lets one method flip any option that is a bool; the units are an enum and
// have their own toggle.
void TeachingState::Toggle(bool GraphOptions::*option) { options_.*option = !(options_.*option); }

void TeachingState::PlotStarts() {
  plotted_.reset();
  current_.reset();
  picture_.reset();
}

void TeachingState::Plotted(const GrowthParameters& parameters, const RunOptions& runOptions,
                            const std::string& bacteriaName, const PlannedRun& designedPlan,
                            const PlotPicture& designed) {
  plotted_ = parameters;
  plottedOptions_ = runOptions;
  plottedName_ = bacteriaName;
  designedPlan_ = designedPlan;
  designed_ = designed;
  // Drops the g/l run of the previous plot; otherwise Current would go on returning it.
  current_.reset();
}

void TeachingState::KeepCurves() {
  if (plotted_) KeepRun(kept_, Current());
}

void TeachingState::ClearKept() { kept_.clear(); }

// The run in g/l is planned when first needed: the designed picture has its own.
const KeptRun& TeachingState::Current() {
  // Dereferences plotted_, so a caller must know that a run has been plotted, as KeepCurves and
  // Described check first.
  if (!current_) {
    current_ = KeptRun{*plotted_, PlanGrowthRun(*plotted_, SeriesMode::kRun, plottedOptions_),
                       plottedName_, plottedOptions_};
  }
  return *current_;
}

GraphView TeachingState::View(int32_t width, int32_t height, const TextMeasure& measure) {
  GraphView view = Described(width, height, measure);
  shown_ = view.picture;
  return view;
}

GraphView TeachingState::Described(int32_t width, int32_t height, const TextMeasure& measure) {
  GraphView view;
  view.options = options_;
  view.keepEnabled = plotted_.has_value();
  view.clearEnabled = !kept_.empty();
  view.picture = designed_;
  // Cleared before the early returns, so that no reading comes from an old teaching picture while
  // the designed one is shown.
  picture_.reset();
  if (!plotted_) return view;
  const bool real = options_.units == GraphUnits::kReal;
  // In design units the stored plan is summarised, so the g/l run is not planned just for the
  // description.
  view.description = GraphDescription(SummariseRun(real ? Current().run : designedPlan_), real);
  if (!TeachingPictureWanted(options_, kept_.size())) return view;
  const KeptRun& current = Current();
  picture_ =
      DrawTeachingPicture({current.parameters, current.run, kept_, options_,
                           plottedOptions_.lagHours, plottedName_, plottedOptions_.endAtHours},
                          width, height, measure, CurrentSeparators());
  view.picture = picture_->picture;
  view.teaching = true;
  // The note on the normalised units would mislead under real ones.
  view.footnoteShown = options_.units == GraphUnits::kDesign;
  return view;
}

GraphReading TeachingState::ReadingAtX(int32_t x) const {
  if (!picture_ || !current_ || !options_.readValues) return {};
  const PlotFrame& frame = picture_->layout.frame;
  if (x < frame.left || x > frame.right) return {};
  return ReadingAtTime(TimeAtX(picture_->layout, x));
}

GraphReading TeachingState::ReadingAtTime(double time) const {
  if (!picture_ || !current_ || !options_.readValues) return {};
  // The series point read may lie beside the requested time, so the time and column returned are
  // the point's own.
  const ValueReading reading =
      ReadingAt(current_->run, current_->parameters, plottedOptions_.lagHours, time);
  return {ReadingText(reading, CurrentSeparators()), reading.t, TimeX(picture_->layout, reading.t)};
}

}  // namespace kelvox
