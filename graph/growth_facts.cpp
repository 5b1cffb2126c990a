/*
 * Derives growth rates, times and phases from the model's parameters, and finds the exponential
 * phase and the peak in a planned run. The functions keep no state, and the rates build on one
 * another: the phase is the sign of the net rate.
 */
#include "graph/growth_facts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvox {

namespace {

// μ lies within 1 % of r while S ≥ 99·a; 100·a keeps a little margin.
constexpr double kSaturatedNutrient = 100.0;

}  // namespace

double SpecificGrowthRate(const GrowthParameters& p, double S) { return (p.r * S) / (p.a + S); }

double NetGrowthRate(const GrowthParameters& p, double S) { return SpecificGrowthRate(p, S) - p.m; }

double ExponentialSlope(const GrowthParameters& p) { return p.r - p.m; }

std::optional<double> DoublingTime(const GrowthParameters& p) {
  // Written as a negation so that a NaN also gives no result; the divisor below is then above 0.
  if (!(p.r > p.m)) return std::nullopt;
  return std::numbers::ln2 / (p.r - p.m);
}

std::optional<double> BreakEvenNutrient(const GrowthParameters& p) {
  if (p.m == 0.0 || !(p.r > p.m)) return std::nullopt;
  // With r = 0.8, m = 0.1 and a = 0.07 this is 0.007 / 0.7 = 0.01.
  return (p.a * p.m) / (p.r - p.m);
}

GrowthPhase PhaseAt(const GrowthParameters& p, double S) {
  const double net = NetGrowthRate(p, S);
  if (net > 0.0) return GrowthPhase::kGrowth;
  if (net < 0.0) return GrowthPhase::kDecline;
  return GrowthPhase::kStationary;
}

std::optional<IndexRange> ExponentialPhase(const PlannedRun& run, const GrowthParameters& p) {
  if (!(p.r > p.m)) return std::nullopt;
  // A lag holds the first states unchanged; the phase starts where it ends.
  size_t first = 0;
  while (first + 1 < run.bacteria.size() && run.bacteria[first + 1] == run.bacteria[first] &&
         run.nutrient[first + 1] == run.nutrient[first]) {
    ++first;
  }
  size_t last = first;
  while (last + 1 < run.nutrient.size() && run.nutrient[last + 1] >= kSaturatedNutrient * p.a) {
    ++last;
  }
  // The loop tests only the points after first, so first needs its own check here.
  if (last == first || run.nutrient[first] < kSaturatedNutrient * p.a) return std::nullopt;
  return IndexRange{first, last};
}

// An empty run gives 0, which is then not a valid index.
size_t PeakIndex(const PlannedRun& run) {
  return static_cast<size_t>(std::max_element(run.bacteria.begin(), run.bacteria.end()) -
                             run.bacteria.begin());
}

}  // namespace kelvox
