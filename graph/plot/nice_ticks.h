#pragma once

// Round tick values for readable axes: steps of 1, 2 or 5 times a power of
// ten on a linear axis, whole powers of ten (decades) on a logarithmic one,
// with label texts that show each value with as few digits as its step needs.

#include <string>
#include <vector>

#include "params/rules/separators.h"

namespace kelvox {

// The smallest step of 1, 2 or 5 × 10^n that divides `span` into at most
// `maxIntervals` intervals. `span` must be positive and finite, maxIntervals
// at least 1.
double NiceStep(double span, int maxIntervals);

// The smallest multiple of NiceStep(value, maxIntervals) that is at least
// `value`: the top of a linear axis from 0 that holds `value`.
double NiceCeiling(double value, int maxIntervals);

// The multiples of `step` from `low` to `high`, both included where they are
// multiples (with a tolerance of a millionth of a step), in increasing order.
std::vector<double> TicksOfStep(double low, double high, double step);

// Decimals that a label needs to tell ticks `step` apart: none for steps of
// 1 and more, one for 0.1 to 0.5, and so on.
int StepDecimals(double step);

// A tick label: `value` with the decimals its step needs, in the user's
// notation; -0 shows as 0.
std::string TickText(double value, double step, const NumberSeparators& separators);

// The label of the decade 10^exponent: plain decimals from 0.001 to 10000,
// "10" with a superscript exponent beyond, such as 10⁻⁶.
std::string DecadeText(int exponent, const NumberSeparators& separators);

}  // namespace kelvox
