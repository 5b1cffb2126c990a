#pragma once

// The landmarks of a planned run that a screen reader tells instead of the
// curves: the highest biomass and when it comes, and when the nutrient runs out.

#include <optional>
#include <vector>

#include "model/planned_run.h"

namespace kelvox {

// The nutrient counts as run out once it is below this share of its start.
inline constexpr double kNutrientRunOutShare = 0.01;

struct RunSummary {
  double peakBiomass = 0.0;
  double peakHour = 0.0;  // the first time the peak is reached
  std::optional<double> nutrientRunOutHour;  // none when it never runs out
};

// From the run's series; series that are empty or of unequal length give zeros.
RunSummary SummariseRun(const PlannedRun& run);
RunSummary SummariseSeries(const std::vector<double>& time, const std::vector<double>& bacteria,
                           const std::vector<double>& nutrient);

}  // namespace kelvox
