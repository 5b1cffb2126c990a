#pragma once

// What the model says about a culture, for the marks and read-outs that
// explain it. With μ(S) = r·S / (a + S) the biomass changes at the net rate
// μ(S) − m. The nutrient only falls, so the net rate is largest at the start,
// μ(S0) − m: while S stays near S0, ln N rises on a straight line of that
// slope and N doubles every ln 2 / (μ(S0) − m) hours. Where μ(S) < m, below
// the break-even nutrient S* = a·m / (r − m), the biomass shrinks.

#include <cstddef>
#include <optional>

#include "model/growth_parameters.h"
#include "model/planned_run.h"

namespace kelvox {

// μ(S) = r·S / (a + S), per hour.
double SpecificGrowthRate(const GrowthParameters& parameters, double S);

// μ(S) − m, per hour.
double NetGrowthRate(const GrowthParameters& parameters, double S);

// μ(S0) − m, the largest net rate of a run and the slope of ln N at its start
// (or at the end of its lag, which leaves S at S0), per hour.
double StartNetRate(const GrowthParameters& parameters);

// ln 2 / (μ(S0) − m) in hours; none when the culture cannot grow at its start.
std::optional<double> DoublingTime(const GrowthParameters& parameters);

// ln 2 / (m − μ(S0)) in hours, the biomass halving at the start; none when it
// does not shrink there.
std::optional<double> HalvingTime(const GrowthParameters& parameters);

// S* = a·m / (r − m) in g/l; none when m is 0 (without maintenance nothing
// shrinks) or when r ≤ m (the culture shrinks at any nutrient level).
std::optional<double> BreakEvenNutrient(const GrowthParameters& parameters);

enum class GrowthPhase { kLag, kGrowth, kStationary, kDecline };

// A net rate within this share of the start's, either way, is stationary:
// the biomass changes by less than a twentieth of its fastest pace.
inline constexpr double kStationaryShare = 0.05;

// The phase of a culture at time t with nutrient S: the lag while t is below
// `lagHours`; then stationary where |μ(S) − m| is at most kStationaryShare of
// μ(S0) − m (of a culture that can grow), else growth or decline by the sign
// of the net rate.
GrowthPhase PhaseAt(const GrowthParameters& parameters, double S, double t, double lagHours);

// Indices first to last of a run's series.
struct IndexRange {
  size_t first;
  size_t last;
};

// The straight start of ln N, the slope of which StartNetRate gives.
inline constexpr double kSteadySlopeShare = 0.02;

// Of a run planned in g/l (run mode): the points from the start, or from the
// end of a lag, while the net rate stays within kSteadySlopeShare of
// μ(S0) − m, so that ln N rises at that slope: the exponential phase. None when
// it is shorter than two points or the culture does not grow.
std::optional<IndexRange> ExponentialPhase(const PlannedRun& run,
                                           const GrowthParameters& parameters);

// The index of the largest biomass of a run; the first of equal ones.
size_t PeakIndex(const PlannedRun& run);

// Without maintenance the biomass creeps towards N0 + γ·S0 for hours after it
// has levelled off; it counts as levelled off within this share of that value.
inline constexpr double kLevelledShare = 0.01;

// The index where a run without maintenance first comes within kLevelledShare
// of N0 + γ·S0; none with maintenance or when it never does.
std::optional<size_t> LevelledOffIndex(const PlannedRun& run, const GrowthParameters& parameters);

// The point a mark of the biomass stands at: where a run without maintenance
// levels off, else its largest biomass.
size_t BiomassMarkIndex(const PlannedRun& run, const GrowthParameters& parameters);

}  // namespace kelvox
