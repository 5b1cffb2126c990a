#include "model/float_rule.h"

#include <cmath>

#include "base/translated_text.h"

namespace kelvox {

void RaiseFloatFault(FloatFault fault) {
  switch (fault) {
    case FloatFault::kInvalidOperation:
      throw FloatingPointError(Translated("Kelvox", "Invalid floating point operation"));
    case FloatFault::kDivisionByZero:
      throw FloatingPointError(Translated("Kelvox", "Floating point division by zero"));
    case FloatFault::kOverflow:
      throw FloatingPointError(Translated("Kelvox", "Floating point overflow"));
    case FloatFault::kNone:
      break;
  }
  throw std::logic_error("RaiseFloatFault without a fault");
}

namespace {
void RejectNotANumber(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) RaiseFloatFault(FloatFault::kInvalidOperation);
}
}  // namespace

bool CheckedLess(double x, double y) {
  RejectNotANumber(x, y);
  return x < y;
}

bool CheckedGreater(double x, double y) {
  RejectNotANumber(x, y);
  return x > y;
}

bool CheckedGreaterOrEqual(double x, double y) {
  RejectNotANumber(x, y);
  return x >= y;
}

bool RoundedHalfEven(double x, int64_t& rounded) {
  // 2^63 is the first double beyond the range; -2^63 itself is in it.
  constexpr double kLimit = 9223372036854775808.0;
  if (!(x >= -kLimit && x < kLimit)) return false;
  const double whole = std::floor(x);
  // Exact: a double of 2^52 or more is whole, and below that the fraction has
  // room in the significand.
  const double fraction = x - whole;
  // Within the range, so the whole number converts exactly and its last bit
  // tells an odd one.
  const int64_t down = static_cast<int64_t>(whole);
  // Only values below 2^52 have a fraction, so rounding up stays in range.
  rounded = (fraction > 0.5 || (fraction == 0.5 && (down & 1) != 0)) ? down + 1 : down;
  return true;
}

int64_t RoundHalfEven(double x) {
  int64_t rounded = 0;
  if (!RoundedHalfEven(x, rounded)) RaiseFloatFault(FloatFault::kInvalidOperation);
  return rounded;
}

}  // namespace kelvox
