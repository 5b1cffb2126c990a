#pragma once

#include <cstdint>
#include <vector>

#include "model/growth_parameters.h"

namespace kelvox {

// Run mode keeps absolute values; graph mode scales biomass by 1 / (a * gamma)
// and nutrient by 1 / a for the plot.
enum class SeriesMode { kRun, kGraph };

// A run planned and filled: its length, its largest planned biomass and its
// three series, index 0 (the initial state) to steps.
struct PlannedRun {
  int32_t hours = 0;
  int32_t steps = 0;             // series steps, 60 an hour
  double maxBiomass = 0.0;       // g/l in run mode, divided by a * gamma in graph mode
  std::vector<double> time;      // hours
  std::vector<double> bacteria;  // N, g/l in run mode
  std::vector<double> nutrient;  // S, g/l in run mode
};

// Plans the run of `parameters` and fills its series. Raises FloatingPointError
// or PlanningLimitError.
PlannedRun PlanGrowthRun(const GrowthParameters& parameters, SeriesMode mode);

// The two halves of PlanGrowthRun, for callers that keep a run's length and its
// series in places of their own. On an error they leave what was written:
// PlanRunLength steps and hours unchanged and maxBiomass as far as reached,
// FillRunSeries the elements stored so far (partly scaled when the graph scale
// fails).
void PlanRunLength(const GrowthParameters& parameters, SeriesMode mode, int32_t& steps,
                   int32_t& hours, double& maxBiomass);
void FillRunSeries(const GrowthParameters& parameters, SeriesMode mode, int32_t steps,
                   int32_t hours, std::vector<double>& time, std::vector<double>& bacteria,
                   std::vector<double>& nutrient);

}  // namespace kelvox
