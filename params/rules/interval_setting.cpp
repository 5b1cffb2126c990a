/*
 * Turns typed seconds into whole milliseconds, storing the result only once both range checks have
 * passed.
 */
#include "params/rules/interval_setting.h"

#include <limits>

#include "base/translated_text.h"
#include "model/float_rule.h"
#include "params/rules/number_text.h"

namespace kelvox {

std::string IntervalFromSecondsText(const std::string& text, int32_t& interval) {
  const double seconds = LocaleNumberReading(text);
  // 0.0625 s gives 62.5 and so 62 ms; the 64-bit result lets the upper limit be checked before
  // narrowing.
  const int64_t milliseconds = RoundHalfEven(fp::Multiply(seconds, 1000.0));
  if (milliseconds < 1)
    return Translated("Kelvox", "Simulation time interval must be greater than 0");
  if (milliseconds > std::numeric_limits<int32_t>::max()) {
    return Translated("Kelvox", "Simulation time interval is too large");
  }
  interval = static_cast<int32_t>(milliseconds);
  return "";
}

}  // namespace kelvox
