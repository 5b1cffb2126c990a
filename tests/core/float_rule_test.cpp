/*
 * Checks the faults of floating-point arithmetic and the rounding of doubles to 64-bit whole
 * numbers. One table of operations runs twice: through CheckedArithmetic, which must throw the
 * error of the expected fault, and through PlainArithmetic, whose fault is read afterwards.
 * Pending faults are state shared by successive operations, so the tests that read them clear the
 * flags first, then compute, then read. The rounding table drives both forms of the conversion,
 * the one that returns whether the value is in range and the one that throws.
 */
#include "model/float_rule.h"
#include "tests/core/row_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace kelvox {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kLargest = std::numeric_limits<double>::max();
// About 4.9e-324. Its reciprocal, about 2e323, is beyond the largest double of about 1.8e308, so
// dividing 1 by it overflows although the divisor is not zero.
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };

// One operation and the fault IEEE 754 flags for it; on every target the rule
// must name the same one, whether it reads the processor's flags or tells the
// fault from the values.
struct OperationCase {
  const char* name;
  Operation operation;
  double x, y;
  // With kNone the checked form must not throw and the plain form must leave nothing pending.
  FloatFault fault;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of
// OperationCase; a failing row then shows its operands.
void PrintTo(const OperationCase& c, std::ostream* os) {
  *os << c.name << " (" << c.x << ", " << c.y << ")";
}

// The operation over the checked arithmetic, which raises its fault at once,
// or the plain one, which leaves it to be read.
template <typename Arithmetic>
double Apply(const OperationCase& c) {
  switch (c.operation) {
    case Operation::kAdd:
      return Arithmetic::Add(c.x, c.y);
    case Operation::kSubtract:
      return Arithmetic::Subtract(c.x, c.y);
    case Operation::kMultiply:
      return Arithmetic::Multiply(c.x, c.y);
    case Operation::kDivide:
      // Division is computed by the return after the switch, so every path returns a value without
      // a default label.
      break;
  }
  return Arithmetic::Divide(c.x, c.y);
}

// The exact texts that FloatingPointError must carry. For kNone the text is empty, which equals
// the message of a run that threw nothing.
std::string MessageOf(FloatFault fault) {
  switch (fault) {
    case FloatFault::kInvalidOperation:
      return "Invalid floating point operation";
    case FloatFault::kDivisionByZero:
      return "Floating point division by zero";
    case FloatFault::kOverflow:
      return "Floating point overflow";
    case FloatFault::kNone:
      break;
  }
  return "";
}

class FloatRuleOperations : public testing::TestWithParam<OperationCase> {};

TEST_P(FloatRuleOperations, CheckedRaisesTheFaultsError) {
  // Stays empty unless an error is caught, so one comparison detects a missing error, an
  // unexpected one and one with the wrong text.
  std::string message;
  try {
    Apply<CheckedArithmetic>(GetParam());
  } catch (const FloatingPointError& e) {
    message = e.what();
  }
  EXPECT_EQ(message, MessageOf(GetParam().fault));
}

// The unchecked arithmetic leaves the fault to be read afterwards, as the
// planning's blocks of steps read it.
TEST_P(FloatRuleOperations, PlainLeavesTheFaultPending) {
  // Without this, a fault left by an earlier operation would be read as this row's.
  fp::ClearFlags();
  double result = Apply<PlainArithmetic>(GetParam());
  // The result has no other use; pinning it before the read keeps the compiler from dropping the
  // operation or moving it behind the read.
  fp::Pin(result);
  EXPECT_EQ(fp::PendingFault(), GetParam().fault);
}

// Inexact and underflowing results count as no fault: 0.1 + 0.2 is rounded, and 1e-200 * 1e-200 =
// 1e-400 becomes 0. Infinite operands are faultless too unless the result is undefined, so
// infinity over zero passes while 1 over zero is a division by zero and zero over zero is invalid.
INSTANTIATE_TEST_SUITE_P(
    Ieee754, FloatRuleOperations,
    testing::Values(
        OperationCase{"Sum", Operation::kAdd, 0.1, 0.2, FloatFault::kNone},
        OperationCase{"SumOverflows", Operation::kAdd, kLargest, kLargest, FloatFault::kOverflow},
        OperationCase{"InfinityPlusNumber", Operation::kAdd, kInf, 1.0, FloatFault::kNone},
        OperationCase{"InfinityMinusInfinity", Operation::kSubtract, kInf, kInf,
                      FloatFault::kInvalidOperation},
        OperationCase{"DifferenceOverflows", Operation::kSubtract, -kLargest, kLargest,
                      FloatFault::kOverflow},
        OperationCase{"ProductOverflows", Operation::kMultiply, 1e200, 1e200,
                      FloatFault::kOverflow},
        OperationCase{"ProductUnderflowsSilently", Operation::kMultiply, 1e-200, 1e-200,
                      FloatFault::kNone},
        OperationCase{"InfinityTimesZero", Operation::kMultiply, kInf, 0.0,
                      FloatFault::kInvalidOperation},
        OperationCase{"InfinityTimesNumber", Operation::kMultiply, -kInf, 2.0, FloatFault::kNone},
        OperationCase{"ZeroTimesLargest", Operation::kMultiply, 0.0, kLargest, FloatFault::kNone},
        OperationCase{"NumberOverZero", Operation::kDivide, 1.0, 0.0,
                      FloatFault::kDivisionByZero},
        OperationCase{"NumberOverNegativeZero", Operation::kDivide, -1.0, -0.0,
                      FloatFault::kDivisionByZero},
        OperationCase{"ZeroOverZero", Operation::kDivide, 0.0, 0.0, FloatFault::kInvalidOperation},
        OperationCase{"InfinityOverZero", Operation::kDivide, kInf, 0.0, FloatFault::kNone},
        OperationCase{"InfinityOverInfinity", Operation::kDivide, kInf, -kInf,
                      FloatFault::kInvalidOperation},
        OperationCase{"QuotientOverflows", Operation::kDivide, 1.0, kSmallestSubnormal,
                      FloatFault::kOverflow},
        OperationCase{"NumberOverInfinity", Operation::kDivide, 1.0, kInf, FloatFault::kNone},
        // A quiet not-a-number passes through without a fault of its own.
        OperationCase{"NotANumberPlusNumber", Operation::kAdd, kNaN, 1.0, FloatFault::kNone},
        OperationCase{"NumberOverNotANumber", Operation::kDivide, 0.0, kNaN, FloatFault::kNone}),
    RowName<OperationCase>);

// A comparison with a not-a-number is an invalid operation for the unchecked
// arithmetic as well.
// The operands are pinned so that the compiler cannot work out the results.
TEST(FloatRuleComparisons, PlainLessWithNotANumberLeavesAnInvalidOperation) {
  double nan = kNaN, one = 1.0, minusInf = -kInf;
  fp::Pin(nan, one, minusInf);
  fp::ClearFlags();
  EXPECT_FALSE(PlainArithmetic::Less(nan, one));
  EXPECT_EQ(fp::PendingFault(), FloatFault::kInvalidOperation);
  // The invalid operation above would otherwise still be pending and hide whether the next
  // comparison is faultless.
  fp::ClearFlags();
  // Ordering an infinity is well defined, so only the not-a-number may cause the fault.
  EXPECT_TRUE(PlainArithmetic::Less(minusInf, one));
  EXPECT_EQ(fp::PendingFault(), FloatFault::kNone);
}

// Faults stay pending until cleared, and the invalid operation is named before
// the others, whatever their order.
TEST(FloatRuleFlags, StayUntilClearedAndReportInvalidFirst) {
  double large = 1e200, inf = kInf, one = 1.0;
  fp::Pin(large, inf, one);
  fp::ClearFlags();
  // The overflow comes first and the invalid operation second, so naming the earliest fault would
  // fail here. The faultless sum that follows shows that a good operation does not clear what is
  // pending.
  double overflow = PlainArithmetic::Multiply(large, large);
  double invalid = PlainArithmetic::Subtract(inf, inf);
  double sum = PlainArithmetic::Add(one, one);
  fp::Pin(overflow, invalid, sum);
  EXPECT_EQ(fp::PendingFault(), FloatFault::kInvalidOperation);
  fp::ClearFlags();
  EXPECT_EQ(fp::PendingFault(), FloatFault::kNone);
}

// ---- Rounding to whole numbers ------------------------------------------------

struct RoundingCase {
  const char* name;
  double x;
  bool inRange;
  // Compared only when inRange is true; the rows out of range carry 0 as a filler.
  int64_t rounded;
};

void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.name << " (" << c.x << ")"; }

class RoundingRows : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundingRows, HalvesToEvenAndNoNumberBeyondTheRange) {
  const RoundingCase& c = GetParam();
  // A marker that no row expects as its result: a call that returns false must leave it untouched.
  int64_t rounded = 12345;
  EXPECT_EQ(RoundedHalfEven(c.x, rounded), c.inRange);
  EXPECT_EQ(rounded, c.inRange ? c.rounded : 12345);
  if (c.inRange) {
    EXPECT_EQ(RoundHalfEven(c.x), c.rounded);
  } else {
    try {
      RoundHalfEven(c.x);
      // Reached only when nothing was thrown; it records a failure and does not throw itself, so
      // the handler below does not see it.
      ADD_FAILURE() << "no error";
    } catch (const FloatingPointError& e) {
      EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
  }
}

// Taken from the limits because 9223372036854775808, the number a literal would negate, does not
// fit in int64_t.
constexpr int64_t kSmallestInt64 = std::numeric_limits<int64_t>::min();

// Several rows defeat rounding by adding 0.5 and cutting off: 0.49999999999999994 + 0.5 is already
// 1 as a double, yet the result must be 0. At the ends of the range, doubles just below 2^63 lie
// 1024 apart, so 2^63 - 1024 is the last that fits. -2^63 itself fits, and the next double below
// it, 2048 further down, does not.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundingRows,
    testing::Values(RoundingCase{"HalfDownToZero", 0.5, true, 0},
                    RoundingCase{"HalfUpToTwo", 1.5, true, 2},
                    RoundingCase{"HalfDownToTwo", 2.5, true, 2},
                    RoundingCase{"NegativeHalfUpToZero", -0.5, true, 0},
                    RoundingCase{"NegativeHalfDownToMinusTwo", -1.5, true, -2},
                    RoundingCase{"NegativeHalfUpToMinusTwo", -2.5, true, -2},
                    RoundingCase{"JustBelowAHalf", 0.49999999999999994, true, 0},
                    RoundingCase{"JustAboveAHalf", 0.5000000000000001, true, 1},
                    RoundingCase{"NegativeJustBeyondAHalf", -2.5000000000000004, true, -3},
                    RoundingCase{"NegativeZero", -0.0, true, 0},
                    RoundingCase{"OddAbove2To52", 4503599627370497.0, true, 4503599627370497},
                    RoundingCase{"LargestBelow2To63", 9223372036854774784.0, true,
                                 9223372036854774784},
                    RoundingCase{"Minus2To63", -9223372036854775808.0, true, kSmallestInt64},
                    RoundingCase{"TwoTo63", 9223372036854775808.0, false, 0},
                    RoundingCase{"BelowMinus2To63", -9223372036854777856.0, false, 0},
                    RoundingCase{"Infinity", kInf, false, 0},
                    RoundingCase{"NotANumber", kNaN, false, 0}),
    RowName<RoundingCase>);

}  // namespace
}  // namespace kelvox
