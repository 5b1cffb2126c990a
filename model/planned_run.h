#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/growth_parameters.h"
#include "model/run_options.h"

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
  // The run ends at its end-at hour before its culture came to its end.
  bool cutShort = false;
};

// Plans the run of `parameters` and fills its series. Raises FloatingPointError
// or PlanningLimitError.
//
// With a lag, no planning step and no series step that starts before the lag
// changes N or S. With an end of the run, a run planned longer ends at that
// hour, and the planning stops there, so that a culture slower than the
// planning limit still gives a run. The default options give the designed run.
PlannedRun PlanGrowthRun(const GrowthParameters& parameters, SeriesMode mode,
                         const RunOptions& options = {});

// PlanGrowthRun without the series: the length, the largest biomass and
// whether the run was cut short.
PlannedRun PlanRun(const GrowthParameters& parameters, SeriesMode mode,
                   const RunOptions& options = {});

// Gives `visit` the run-mode state (hours, N and S in g/l) of every series step
// of a run of that length, index 0 to steps, as FillSeries stores them, but
// without keeping the series: memory stays the same however long the run.
// Raises FloatingPointError before the first visit.
void ForEachSeriesStep(const GrowthParameters& parameters, int32_t steps, int32_t hours,
                       const RunOptions& options,
                       const std::function<void(double t, double N, double S)>& visit);

// The two halves of PlanGrowthRun, PlanRun and FillSeries of run_planning.h on
// the core's values, for callers that keep a run's length and its series in
// places of their own. On an error they leave what was written: PlanRun steps
// and hours unchanged and maxBiomass as far as reached, FillSeries the
// elements stored so far (partly scaled when the graph scale fails).
// PlanRun gives back whether the run was cut short.
bool PlanRun(const GrowthParameters& parameters, SeriesMode mode, int32_t& steps, int32_t& hours,
             double& maxBiomass, const RunOptions& options = {});
void FillSeries(const GrowthParameters& parameters, SeriesMode mode, int32_t steps, int32_t hours,
                std::vector<double>& time, std::vector<double>& bacteria,
                std::vector<double>& nutrient, const RunOptions& options = {});

}  // namespace kelvox
