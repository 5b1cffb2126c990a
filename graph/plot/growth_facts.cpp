/*
 * Derives growth figures from the model's formula alone, and finds the points of a planned run
 * where its behaviour changes. The rates build on one another, and the times, phases and index
 * searches take the net rate at S0 as their yardstick. No state is kept; a question without an
 * answer gives an empty optional.
 */
#include "graph/plot/growth_facts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvox {

double SpecificGrowthRate(const GrowthParameters& p, double S) { return (p.r * S) / (p.a + S); }

double NetGrowthRate(const GrowthParameters& p, double S) { return SpecificGrowthRate(p, S) - p.m; }

double StartNetRate(const GrowthParameters& p) { return NetGrowthRate(p, p.S0); }

std::optional<double> DoublingTime(const GrowthParameters& p) {
  const double net = StartNetRate(p);
  // Negating the comparison also turns away a NaN rate, which 0/0 gives when a and S0 are both 0.
  if (!(net > 0.0)) return std::nullopt;
  return std::numbers::ln2 / net;
}

std::optional<double> HalvingTime(const GrowthParameters& p) {
  const double net = StartNetRate(p);
  if (!(net < 0.0)) return std::nullopt;
  return std::numbers::ln2 / -net;
}

std::optional<double> BreakEvenNutrient(const GrowthParameters& p) {
  // Requiring r > m keeps the divisor below positive. With a = 2, r = 0.5 and m = 0.1 the result
  // is 0.2 / 0.4 = 0.5.
  if (p.m == 0.0 || !(p.r > p.m)) return std::nullopt;
  return (p.a * p.m) / (p.r - p.m);
}

GrowthPhase PhaseAt(const GrowthParameters& p, double S, double t, double lagHours) {
  if (t < lagHours) return GrowthPhase::kLag;
  const double net = NetGrowthRate(p, S);
  const double fastest = StartNetRate(p);
  // Tested before the sign, or a slight rate would read as growth: with a start rate of 0.4, rates
  // from -0.02 to 0.02 are stationary.
  if (fastest > 0.0 && std::fabs(net) <= kStationaryShare * fastest) {
    return GrowthPhase::kStationary;
  }
  if (net > 0.0) return GrowthPhase::kGrowth;
  if (net < 0.0) return GrowthPhase::kDecline;
  return GrowthPhase::kStationary;
}

std::optional<IndexRange> ExponentialPhase(const PlannedRun& run, const GrowthParameters& p) {
  const double fastest = StartNetRate(p);
  if (!(fastest > 0.0)) return std::nullopt;
  // A lag holds the first states unchanged; the phase starts where it ends.
  size_t first = 0;
  // Both series must repeat for a state to count as lag. If the whole run is constant, `first`
  // stops at the last index and no phase results.
  while (first + 1 < run.bacteria.size() && run.bacteria[first + 1] == run.bacteria[first] &&
         run.nutrient[first + 1] == run.nutrient[first]) {
    ++first;
  }
  const double steady = (1.0 - kSteadySlopeShare) * fastest;
  size_t last = first;
  // Ends at the first point below the limit; a start rate of 0.5 gives a limit of 0.49.
  while (last + 1 < run.nutrient.size() && NetGrowthRate(p, run.nutrient[last + 1]) >= steady) {
    ++last;
  }
  if (last == first) return std::nullopt;
  return IndexRange{first, last};
}

size_t PeakIndex(const PlannedRun& run) {
  // For an empty series this is 0, which is then no valid index.
  return static_cast<size_t>(std::max_element(run.bacteria.begin(), run.bacteria.end()) -
                             run.bacteria.begin());
}

std::optional<size_t> LevelledOffIndex(const PlannedRun& run, const GrowthParameters& p) {
  if (p.m != 0.0) return std::nullopt;  // a negative zero counts as 0
  const double levelled = (1.0 - kLevelledShare) * (p.N0 + p.gamma * p.S0);
  const auto found = std::find_if(run.bacteria.begin(), run.bacteria.end(),
                                  [levelled](double N) { return N >= levelled; });
  if (found == run.bacteria.end()) return std::nullopt;
  return static_cast<size_t>(found - run.bacteria.begin());
}

size_t BiomassMarkIndex(const PlannedRun& run, const GrowthParameters& p) {
  return LevelledOffIndex(run, p).value_or(PeakIndex(run));
}

}  // namespace kelvox
