/*
 * Turns a floating-point fault into a FloatingPointError with a translated message, and builds on
 * that the comparisons and the rounding that refuse a not-a-number. These test their operands
 * directly and neither read nor clear the pending fault flags.
 */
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
  // The function is declared [[noreturn]], so kNone must throw too; a logic_error is not caught as
  // a FloatingPointError.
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

// For example, 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
int64_t RoundHalfEven(double x) {
  int64_t rounded = 0;
  if (!RoundedHalfEven(x, rounded)) RaiseFloatFault(FloatFault::kInvalidOperation);
  return rounded;
}

}  // namespace kelvox
