#pragma once

// The read-out under the mouse: the state of a run at one time and the rates
// the model gives for it.

#include <string>

#include "graph/plot/growth_facts.h"
#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "params/rules/separators.h"

namespace kelvox {

struct ValueReading {
  double t;    // hours, the time of the series point read
  double N;    // g/l
  double S;    // g/l
  double mu;   // μ(S), per hour
  double net;  // μ(S) − m, per hour
  GrowthPhase phase;
};

// The series point of a run planned in g/l (run mode) with a lag of
// `lagHours` nearest to `time`, which is held to the run's length.
ValueReading ReadingAt(const PlannedRun& run, const GrowthParameters& parameters, double lagHours,
                       double time);

// `value` to `digits` significant digits in fixed notation, in the user's
// notation: 0.0523, 1.350, 12.35; below 10^-9 (for 4 digits) with an exponent,
// 1.000E-15, so that no small value reads as 0.
std::string SignificantText(double value, int digits, const NumberSeparators& separators);

// One line per quantity: t, N, S, μ(S), μ(S) − m and the phase.
std::string ReadingText(const ValueReading& reading, const NumberSeparators& separators);

// "lag", "growth", "stationary" or "decline".
std::string PhaseName(GrowthPhase phase);

}  // namespace kelvox
