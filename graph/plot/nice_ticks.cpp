/*
 * Chooses round steps for an axis, lists the ticks they give and writes their labels. The step
 * ties these together: the axis top and the ticks are whole multiples of it, and it sets the
 * decimals of a label. Small tolerances absorb the rounding of divisions and logarithms.
 */
#include "graph/plot/nice_ticks.h"

#include <cmath>

#include "params/rules/number_text.h"

namespace kelvox {

namespace {

// The closing 10 serves rough steps between 5 and 10 times the power, so 7 becomes 10.
constexpr double kMantissas[] = {1.0, 2.0, 5.0, 10.0};

// Plain decimals read better than powers of ten for the decades a class meets
// most; beyond them the power keeps the label short.
constexpr int kPlainDecadeLow = -3;
constexpr int kPlainDecadeHigh = 4;

std::string Superscript(int exponent) {
  static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text = exponent < 0 ? "⁻" : "";
  for (const char digit : std::to_string(std::abs(exponent))) text += kDigits[digit - '0'];
  return text;
}

}  // namespace

double NiceStep(double span, int maxIntervals) {
  const double rough = span / maxIntervals;
  // A span of 7 in at most 5 intervals gives a rough step of 1.4, a power of 1 and so a step of 2.
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double mantissa : kMantissas) {
    const double step = mantissa * power;
    // A hair of tolerance: 0.3 / 3 must give 0.1, not 0.2.
    if (step * (1.0 + 1e-9) >= rough) return step;
  }
  return 10.0 * power;
}

double NiceCeiling(double value, int maxIntervals) {
  const double step = NiceStep(value, maxIntervals);
  return std::ceil(value / step - 1e-9) * step;
}

std::vector<double> TicksOfStep(double low, double high, double step) {
  std::vector<double> ticks;
  const double first = std::ceil(low / step - 1e-6);
  // In doubles 0.3 / 0.1 falls just below 3; without the tolerance the tick at 0.3 would be lost.
  const double last = std::floor(high / step + 1e-6);
  // Multiplying a whole count by the step keeps errors from adding up along the axis.
  for (double k = first; k <= last; k += 1.0) ticks.push_back(k * step);
  return ticks;
}

int StepDecimals(double step) {
  // For 0.05 the logarithm is about -1.3, its floor -2, hence two decimals; steps from 1 up give
  // zero or less.
  const int decimals = static_cast<int>(-std::floor(std::log10(step) + 1e-9));
  return decimals > 0 ? decimals : 0;
}

std::string TickText(double value, double step, const NumberSeparators& separators) {
  return FixedPointText(value, StepDecimals(step), separators);
}

std::string DecadeText(int exponent, const NumberSeparators& separators) {
  if (exponent < kPlainDecadeLow || exponent > kPlainDecadeHigh)
    return "10" + Superscript(exponent);
  return FixedPointText(std::pow(10.0, exponent), exponent < 0 ? -exponent : 0, separators);
}

}  // namespace kelvox
