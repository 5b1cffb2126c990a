/*
 * Reduces three parallel series to their landmarks in one pass; the overload for a whole run only
 * hands its series on.
 */
#include "model/run_summary.h"

#include <cstddef>

namespace kelvox {

RunSummary SummariseRun(const PlannedRun& run) {
  return SummariseSeries(run.time, run.bacteria, run.nutrient);
}

RunSummary SummariseSeries(const std::vector<double>& time, const std::vector<double>& bacteria,
                           const std::vector<double>& nutrient) {
  RunSummary summary;
  if (time.empty() || bacteria.size() != time.size() || nutrient.size() != time.size()) {
    return summary;
  }
  summary.peakBiomass = bacteria[0];
  summary.peakHour = time[0];
  // A start of 0 gives a limit of 0, which no non-negative value is below, so the hour stays
  // empty.
  const double runOutBelow = nutrient[0] * kNutrientRunOutShare;
  for (std::size_t i = 0; i < time.size(); ++i) {
    // Strictly greater keeps the first of equal peaks: 2, 5, 5 at hours 0, 1, 2 gives hour 1.
    if (bacteria[i] > summary.peakBiomass) {
      summary.peakBiomass = bacteria[i];
      summary.peakHour = time[i];
    }
    if (!summary.nutrientRunOutHour && nutrient[i] < runOutBelow) {
      summary.nutrientRunOutHour = time[i];
    }
  }
  return summary;
}

}  // namespace kelvox
