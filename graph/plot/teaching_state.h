#pragma once

// The state of the graph window's teaching options, for the desktop's panel
// and the page alike: real units, the log scale, the marks that explain the
// model, the values under the pointer, and kept curves. While every option is
// off and no run is kept, the designed picture stays.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graph/plot/graph_options.h"
#include "graph/plot/kept_runs.h"
#include "graph/plot/plot_picture.h"
#include "graph/plot/teaching_plot.h"
#include "graph/plot/title_lines.h"
#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "model/run_options.h"

namespace kelvox {

// What the graph window shows: the picture, whether the note on the
// normalised units and the two buttons apply, and the options' check marks.
struct GraphView {
  PlotPicture picture;
  // The curves in words, in the units shown.
  std::string description;
  bool footnoteShown = true;
  // With an option on or a run kept, the title is fitted to the window.
  bool teaching = false;
  bool keepEnabled = false;
  bool clearEnabled = false;
  GraphOptions options;
};

// The values at one time of the run shown, and the column of that time;
// no text where there is nothing to read.
struct GraphReading {
  std::string text;
  double time = 0.0;
  int32_t x = -1;
};

// The designed title, from `left` to the window's other side as far from it,
// above the model line, shown whole: at its designed size or smaller, or
// wrapped, as the desktop fits it with the teaching options.
FittedTitle FitTeachingTitle(const std::string& title, int32_t windowWidth, int32_t left,
                             int32_t top, int32_t modelTop, int32_t designedSize,
                             const TextMetrics& metrics);

class TeachingState {
 public:
  void UseOptions(const GraphOptions& options) { options_ = options; }
  const GraphOptions& Options() const { return options_; }
  void ToggleRealUnits();
  void Toggle(bool GraphOptions::*option);

  // The Graph command: until it has plotted, there is no run to keep or read.
  void PlotStarts();
  void Plotted(const GrowthParameters& parameters, const RunOptions& runOptions,
               const std::string& bacteriaName, const PlannedRun& designedPlan,
               const PlotPicture& designed);
  void KeepCurves();
  void ClearKept();

  // The picture for a bitmap of width × height, texts measured by `measure`.
  GraphView View(int32_t width, int32_t height, const TextMeasure& measure);

  // The picture last given by View, and its teaching picture: none while the
  // designed one is shown.
  const PlotPicture& Shown() const { return shown_; }
  const std::optional<TeachingPicture>& Picture() const { return picture_; }
  const std::vector<KeptRun>& Kept() const { return kept_; }
  bool HasPlot() const { return plotted_.has_value(); }
  // The run plotted last, in g/l: planned when first needed.
  const KeptRun& Current();

  // The reading at column x of the teaching picture last drawn, or at `time`.
  GraphReading ReadingAtX(int32_t x) const;
  GraphReading ReadingAtTime(double time) const;

 private:
  GraphView Described(int32_t width, int32_t height, const TextMeasure& measure);

  GraphOptions options_;
  std::vector<KeptRun> kept_;
  std::optional<GrowthParameters> plotted_;
  RunOptions plottedOptions_;
  std::string plottedName_;
  PlannedRun designedPlan_;
  PlotPicture designed_;
  std::optional<KeptRun> current_;
  std::optional<TeachingPicture> picture_;
  PlotPicture shown_;
};

}  // namespace kelvox
