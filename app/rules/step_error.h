#pragma once

#include <string>

#include "model/growth_parameters.h"

namespace kelvox {

// The largest share by which the biomass of the one-minute series, which the
// animation and the graph show, differs from that of the same culture in
// one-second steps, compared minute by minute while the culture grows and for
// an hour after. The explicit step lags behind the exponential rise by about
// (μ(S0) − m)·Δt / 2 for each e-fold of growth and overshoots where the
// nutrient runs out within a step, so fast cultures show it most. 0 for a
// culture that cannot grow or whose arithmetic gives no number: the hint
// that uses it is advice, never an error of its own.
double SeriesStepError(const GrowthParameters& parameters);

// From this share on the main window says that the curves are coarse.
inline constexpr double kNotableStepError = 0.05;

// The hint for the main window: how far the step takes the curves from the
// model's, and what helps; empty below kNotableStepError.
std::string StepErrorHintText(double error, const GrowthParameters& parameters);

}  // namespace kelvox
