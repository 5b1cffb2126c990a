#pragma once

// What the model says about a culture, for the marks and read-outs that
// explain it. With μ(S) = r·S / (a + S) the biomass changes at the net rate
// μ(S) − m: while S ≫ a that is r − m, so ln N rises on a straight line and N
// doubles every ln 2 / (r − m) hours; it shrinks wherever μ(S) < m, that is
// below the break-even nutrient S* = a·m / (r − m).

#include <cstddef>
#include <optional>

#include "model/growth_parameters.h"
#include "model/planned_run.h"

namespace kelvox {

// μ(S) = r·S / (a + S), per hour.
double SpecificGrowthRate(const GrowthParameters& parameters, double S);

// μ(S) − m, per hour.
double NetGrowthRate(const GrowthParameters& parameters, double S);

// r − m, the slope of ln N over the exponential phase, per hour.
double ExponentialSlope(const GrowthParameters& parameters);

// ln 2 / (r − m) in hours; none when r ≤ m, as the culture never doubles.
std::optional<double> DoublingTime(const GrowthParameters& parameters);

// S* = a·m / (r − m) in g/l; none when m is 0 (without maintenance nothing
// shrinks) or when r ≤ m (the culture shrinks at any nutrient level).
std::optional<double> BreakEvenNutrient(const GrowthParameters& parameters);

enum class GrowthPhase { kGrowth, kStationary, kDecline };

// The sign of the net rate: growth above 0, decline below, stationary at 0.
GrowthPhase PhaseAt(const GrowthParameters& parameters, double S);

// Indices first to last of a run's series.
struct IndexRange {
  size_t first;
  size_t last;
};

// Of a run planned in g/l (run mode): the points from the start, or from the
// end of a lag, where the nutrient is still at least 100·a, so that μ is
// within 1 % of r: the exponential phase. None when it is shorter
// than two points or the culture does not grow.
std::optional<IndexRange> ExponentialPhase(const PlannedRun& run,
                                           const GrowthParameters& parameters);

// The index of the largest biomass of a run; the first of equal ones.
size_t PeakIndex(const PlannedRun& run);

}  // namespace kelvox
