#pragma once

// The frame and the axes of the graph when a teaching option is on: real units
// or the designed normalised ones, a linear or a logarithmic biomass axis, and
// room for the curves of every kept run on the same axes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graph/plot/graph_options.h"
#include "graph/plot/plot_geometry.h"
#include "graph/plot/plot_picture.h"
#include "graph/plot/value_axis.h"
#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "params/rules/separators.h"

namespace kelvox {

// A run's series as the plot shows it: g/l, or normalised as N / (a·γ) and
// S / a with the very divisions of the designed graph.
struct ShownRun {
  std::vector<double> time;
  std::vector<double> bacteria;
  std::vector<double> nutrient;
};

// `run` is planned in g/l (run mode).
ShownRun InUnits(const PlannedRun& run, const GrowthParameters& parameters, GraphUnits units);

struct TeachingLayout {
  PlotFrame frame;
  ValueAxis time;
  // Biomass in real units; both curves on one scale in normalised units.
  ValueAxis values;
  // Nutrient on the right, in real units only.
  std::optional<ValueAxis> nutrient;
};

// Biomass axes over this many decades at most: below that the biomass of a
// dying culture is too little to matter.
inline constexpr int kMostDecades = 8;

// The layout for a bitmap of width × height holding `runs` (the current one
// first) in `units`.
TeachingLayout LayOutTeachingPlot(const std::vector<ShownRun>& runs, const GraphOptions& options,
                                  int32_t width, int32_t height, const TextMeasure& measure,
                                  const NumberSeparators& separators);

int32_t TimeX(const TeachingLayout& layout, double time);
int32_t BiomassY(const TeachingLayout& layout, double biomass);
int32_t NutrientY(const TeachingLayout& layout, double nutrient);
// The time at column x of the bitmap, held to the time axis.
double TimeAtX(const TeachingLayout& layout, int32_t x);

}  // namespace kelvox
