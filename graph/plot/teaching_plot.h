#pragma once

// The graph with teaching options: readable axes with round ticks and a light
// grid, real or normalised units, a log biomass axis with the slope of the
// exponential phase, the kept runs lighter with a legend, and the marks that
// explain the model. Computed as a display list; one painter draws it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graph/plot/graph_options.h"
#include "graph/plot/kept_runs.h"
#include "graph/plot/plot_picture.h"
#include "graph/plot/teaching_layout.h"
#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "params/rules/separators.h"

namespace kelvox {

struct TeachingScene {
  GrowthParameters parameters;  // of the current run
  PlannedRun run;               // the current run, in g/l (run mode)
  std::vector<KeptRun> kept;    // oldest first
  GraphOptions options;
  double lagHours = 0.0;  // of the current run; its end is marked within the run
  // Of the current run, for the legend's names of the kept ones.
  std::string bacteriaName;
  std::optional<int32_t> endAtHours;
};

struct TeachingPicture {
  TeachingLayout layout;
  PlotPicture picture;
  std::vector<std::string> legend;  // the legend's entries, the current run first
};

// The picture on a bitmap of width × height, texts measured with `measure`.
TeachingPicture DrawTeachingPicture(const TeachingScene& scene, int32_t width, int32_t height,
                                    const TextMeasure& measure, const NumberSeparators& separators);

// The texts of the marks, in the user's notation; the break-even nutrient in
// the units shown (S* in g/l, or S*/a); the slope and the doubling or halving
// time of the culture at its start.
std::string BreakEvenText(double shown, GraphUnits units, const NumberSeparators& separators);
std::string PeakText(double time, const NumberSeparators& separators);
std::string LevelledOffText(double time, const NumberSeparators& separators);
std::string SlopeText(const GrowthParameters& parameters, const NumberSeparators& separators);

}  // namespace kelvox
