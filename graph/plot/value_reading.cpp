/*
 * Reads a planned run at one time and writes the result as text. ReadingAt picks the nearest
 * series point and derives the rates and the phase from its nutrient value; ReadingText then
 * formats these with SignificantText and PhaseName.
 */
#include "graph/plot/value_reading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/translated_text.h"
#include "params/rules/decimal_conversion.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {

constexpr int kReadingDigits = 4;
// Beyond this many decimals a fixed text is too long to read; the value is
// written with an exponent instead.
constexpr int kMostDecimals = 12;

}  // namespace

ValueReading ReadingAt(const PlannedRun& run, const GrowthParameters& p, double lagHours,
                       double time) {
  // Times before the start or after the end read the first or last point. The run's length must
  // not be zero.
  const double share = std::clamp(time / run.hours, 0.0, 1.0);
  // The series needs steps + 1 points, as index `steps` is the end. With 48 hours in 480 steps,
  // time 10.04 gives 100.4 and so point 100.
  const auto i = static_cast<size_t>(std::nearbyint(share * run.steps));
  const double S = run.nutrient[i];
  return {run.time[i],
          run.bacteria[i],
          S,
          SpecificGrowthRate(p, S),
          NetGrowthRate(p, S),
          PhaseAt(p, S, run.time[i], lagHours)};
}

std::string SignificantText(double value, int digits, const NumberSeparators& separators) {
  // Zero has no finite logarithm, so it must leave before the magnitude is taken.
  if (value == 0.0 || !std::isfinite(value)) return FixedPointText(value, 0, separators);
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  // 0.0523 has magnitude -2, so four digits need 4 - 1 + 2 = 5 decimals. Large values stop at
  // none: 12345 keeps all its integer digits rather than being rounded to four.
  const int decimals = std::max(digits - 1 - magnitude, 0);
  if (decimals <= kMostDecimals) return FixedPointText(value, decimals, separators);
  // Smaller values keep their digits as mantissa and exponent, as the
  // program's general number text writes them: 1.000E-320.
  const DecimalDigits rounded = ExactRoundedDigits(std::fabs(value), digits);
  // The digits come from the absolute value, so the sign is put back here.
  std::string mantissa = value < 0.0 ? "-" : "";
  mantissa += rounded.digits.substr(0, 1);
  if (digits > 1) mantissa += separators.decimal + rounded.digits.substr(1);
  return mantissa + "E" + std::to_string(rounded.exponent);
}

std::string PhaseName(GrowthPhase phase) {
  switch (phase) {
    case GrowthPhase::kLag:
      return Translated("Kelvox", "lag");
    case GrowthPhase::kGrowth:
      return Translated("Kelvox", "growth");
    case GrowthPhase::kStationary:
      return Translated("Kelvox", "stationary");
    case GrowthPhase::kDecline:
      return Translated("Kelvox", "decline");
  }
  // Reached only by a value outside the four phases, which gets an empty name.
  return {};
}

std::string ReadingText(const ValueReading& reading, const NumberSeparators& separators) {
  const auto text = [&](double value) {
    return SignificantText(value, kReadingDigits, separators);
  };
  // The order of the arguments below must match the numbers in this text. The time has two fixed
  // decimals, the other values four significant digits.
  return WithArguments(Translated("Kelvox",
                                  "t = %1 h\n"
                                  "N = %2 g/l\n"
                                  "S = %3 g/l\n"
                                  "μ(S) = %4 per h\n"
                                  "μ(S) − m = %5 per h\n"
                                  "phase: %6"),
                       {FixedPointText(reading.t, 2, separators), text(reading.N), text(reading.S),
                        text(reading.mu), text(reading.net), PhaseName(reading.phase)});
}

}  // namespace kelvox
