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

int64_t RoundHalfEven(double x) {
  // 2^63 is the first double beyond the range; -2^63 itself is in it.
  constexpr double kLimit = 9223372036854775808.0;
  if (!(x >= -kLimit && x < kLimit)) RaiseFloatFault(FloatFault::kInvalidOperation);
  const double whole = std::floor(x);
  const double fraction = x - whole;
  double rounded = whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) rounded = whole + 1.0;
  if (!(rounded < kLimit)) RaiseFloatFault(FloatFault::kInvalidOperation);
  return static_cast<int64_t>(rounded);
}

}  // namespace kelvox
