/*
 * Pins one growth step of biomass N and nutrient S to the bit, together with the checked
 * comparisons and the rounding used beside it. ModelStep changes N and S in place and raises
 * FloatingPointError on a fault, before it writes either. ModelStepWith<PlainArithmetic> does the
 * same sums without raising; its faults show in the floating-point flags. Fixed rows give known
 * results and faults, and random states then hold the two variants against each other.
 */
#include "model/model_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "model/float_rule.h"
#include "params/rules/double_bits.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

// Steps are in hours, the unit of dt.
constexpr double kMinute = 1.0 / 60.0;
constexpr double kSecond = 1.0 / 3600.0;

struct StepCase {
  const char* name;
  double N, S, m, dt;
  double expectedN, expectedS;
};

// Rows show as their case, in test names and failures.
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name << " (N " << c.N << ", S " << c.S << ", m " << c.m << ", dt " << c.dt << ")";
}

class ModelStepValues : public testing::TestWithParam<StepCase> {};

// EXPECT_EQ on doubles is meant exactly, with no tolerance: regrouping the formula may change the
// last bits and must fail here.
TEST_P(ModelStepValues, GivesTheExactBits) {
  const StepCase& c = GetParam();
  double N = c.N;
  double S = c.S;
  ModelStep(N, S, 1.35, 0.004, 0.23, c.m, c.dt);
  EXPECT_EQ(N, c.expectedN);
  EXPECT_EQ(S, c.expectedS);
}

// Worked for WithoutMaintenance: the rate is 1.35 * 0.6 / (0.004 + 0.6) = 1.34106, the gain
// 1.34106 * 0.0046 / 60 = 0.0001028, and S falls by gain / 0.23 = 0.000447. Maintenance lowers N
// alone, so S is equal in the first two rows. In the clamped row the gain of 0.0045 would use up
// 0.0196 of nutrient; S stops at 0 but N keeps the whole gain.
INSTANTIATE_TEST_SUITE_P(
    DefaultOrganism, ModelStepValues,
    testing::Values(
        StepCase{"WithMaintenance", 0.0046, 0.6, 0.25, kMinute, 0.004683647902869757,
                 0.5995529801324503},
        StepCase{"WithoutMaintenance", 0.0046, 0.6, 0.0, kMinute, 0.004702814569536424,
                 0.5995529801324503},
        StepCase{"NutrientClampedBiomassGetsFullIncrement", 1.0, 0.001, 0.0, kMinute, 1.0045, 0.0},
        StepCase{"NoNutrientOnlyLoss", 1.0, 0.0, 0.25, kMinute, 0.9958333333333333, 0.0},
        StepCase{"NoBiomassNothingChanges", 0.0, 0.5, 0.25, kMinute, 0.0, 0.5},
        StepCase{"PlanningStep", 0.0046, 0.6, 0.25, kSecond, 0.004601394131714496,
                 0.5999925496688742}),
    RowName<StepCase>);

// Arithmetic on an operand that is already infinite raises no overflow flag. A finite gain minus
// an infinite loss is simply minus infinity, so no exception may come.
TEST(ModelStep, InfiniteOperandAloneIsNoError) {
  double N = 1.0;
  double S = 0.5;
  ModelStep(N, S, 1.35, 0.004, 0.23, std::numeric_limits<double>::infinity(), kMinute);
  EXPECT_EQ(N, 0.0);  // an infinite loss clamps the biomass to 0
}

struct FaultCase {
  const char* name;
  double N, S, r, a, gamma, m;
  const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name << " (" << c.message << ")"; }

class ModelStepFaults : public testing::TestWithParam<FaultCase> {};

// A caller that catches the error must still hold the last good state, hence the comparison of N
// and S with their starting values.
TEST_P(ModelStepFaults, RaisesBeforeWritingTheState) {
  const FaultCase& c = GetParam();
  double N = c.N;
  double S = c.S;
  try {
    ModelStep(N, S, c.r, c.a, c.gamma, c.m, kMinute);
    FAIL() << "no error";
  } catch (const FloatingPointError& e) {
    EXPECT_STREQ(e.what(), c.message);
  }
  EXPECT_EQ(N, c.N);
  EXPECT_EQ(S, c.S);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// The rows reach different operations. 1e200 * 1e200 passes the largest double, about 1.798e308,
// and so does 1 / 1e-320. Zero times infinity, infinity minus infinity and 0 / 0 have no value and
// count as invalid. In NewBiomassOverflows the gain is finite, about 2.97e306, and only adding it
// to 1.78e308 goes too far. A yield of exactly 0 has its own message.
INSTANTIATE_TEST_SUITE_P(
    FloatingPointRule, ModelStepFaults,
    testing::Values(FaultCase{"GrowthTermOverflows", 1.0, 1e200, 1e200, 0.004, 0.23, 0.0,
                              "Floating point overflow"},
                    FaultCase{"ReciprocalYieldOverflows", 1.0, 0.5, 1.35, 0.004, 1e-320, 0.0,
                              "Floating point overflow"},
                    FaultCase{"InfiniteRateTimesNoNutrient", 1.0, 0.0, kInf, 0.004, 0.23, 0.0,
                              "Invalid floating point operation"},
                    FaultCase{"InfiniteGainMinusInfiniteLoss", 1.0, 0.5, kInf, 0.004, 0.23, kInf,
                              "Invalid floating point operation"},
                    FaultCase{"ZeroOverZeroRate", 1.0, 0.0, 1.35, 0.0, 0.23, 0.0,
                              "Invalid floating point operation"},
                    FaultCase{"NewBiomassOverflows", 1.78e308, 1e3, 1.0, 0.004, 10.0, 0.0,
                              "Floating point overflow"},
                    FaultCase{"ReciprocalOfZeroYield", 1.0, 0.5, 1.35, 0.004, 0.0, 0.0,
                              "Floating point division by zero"}),
    RowName<FaultCase>);

// A random state of a culture: magnitudes spread over many decades, some of
// them far enough out to overflow, and now and then an exact zero.
struct RandomState {
  double N, S, r, a, gamma, m, dt;
};

class RandomStates {
 public:
  // Braces evaluate their elements from left to right, so the draws follow the order of the
  // members. Only N, S and m may be zero; a zero yield, for instance, would make the step divide
  // by zero.
  RandomState Next() {
    return {Magnitude(true),  Magnitude(true), Magnitude(false), Magnitude(false),
            Magnitude(false), Magnitude(true), Magnitude(false)};
  }

 private:
  double Magnitude(bool zeroAllowed) {
    // One value in sixteen is an exact zero. Where zero is not allowed the test stops early and
    // uses up no random number.
    if (zeroAllowed && std::uniform_int_distribution<int>(0, 15)(random_) == 0) return 0.0;
    // A single magnitude stays finite, but the product of two may reach 1e320 and overflow.
    const double decade = std::uniform_real_distribution<double>(-160.0, 160.0)(random_);
    return std::pow(10.0, decade);
  }

  // The fixed seed makes both tests start with the same states and lets a reported state number be
  // reproduced with the same standard library.
  std::mt19937_64 random_{20261222};
};

uint64_t Bits(double x) { return BitsOf(x); }

// The unchecked step of the planning and series loops and ModelStep are the
// same arithmetic: equal bits where ModelStep passes, a raised flag exactly
// where it fails.
TEST(ModelStepWith, CheckedAndPlainArithmeticGiveTheSameBits) {
  RandomStates states;
  int compared = 0;
  int failed = 0;
  for (int i = 0; i < 200000; ++i) {
    const RandomState c = states.Next();
    double plainN = c.N, plainS = c.S;
    // Floating-point flags are sticky: without clearing, a fault of an earlier round would count
    // for this one.
    fp::ClearFlags();
    ModelStepWith<PlainArithmetic>(plainN, plainS, c.r, c.a, c.gamma, c.m, c.dt);
    // The results are pinned before the flags are read, as a compiler could otherwise move the
    // arithmetic past that test. The flags are also read before ModelStep runs, since its own
    // arithmetic can raise them.
    fp::Pin(plainN, plainS);
    const bool flagged = fp::PendingFault() != FloatFault::kNone;

    double checkedN = c.N, checkedS = c.S;
    try {
      ModelStep(checkedN, checkedS, c.r, c.a, c.gamma, c.m, c.dt);
    } catch (const FloatingPointError&) {
      ASSERT_TRUE(flagged) << "state " << i;
      ++failed;
      continue;
    }
    ASSERT_FALSE(flagged) << "state " << i;
    // Comparing bits also tells -0 from 0, which == would not.
    ASSERT_EQ(Bits(plainN), Bits(checkedN)) << "state " << i;
    ASSERT_EQ(Bits(plainS), Bits(checkedS)) << "state " << i;
    ++compared;
  }
  // Both outcomes are well represented.
  EXPECT_GT(compared, 100000);
  // Guards the test itself: if nearly all states failed or nearly all passed, one of the two
  // branches above would hardly be tried.
  EXPECT_GT(failed, 10000);
}

// The random states tell apart arithmetic grouped otherwise: computing the rate
// as r * (S / (a + S)) changes the bits of many of them.
TEST(ModelStepWith, RandomStatesShowAnotherGrouping) {
  RandomStates states;
  int differing = 0;
  for (int i = 0; i < 10000; ++i) {
    const RandomState c = states.Next();
    double N = c.N, S = c.S;
    ModelStepWith<PlainArithmetic>(N, S, c.r, c.a, c.gamma, c.m, c.dt);
    const double mu = c.r * (c.S / (c.a + c.S));
    // Apart from the grouping of the rate, this repeats the step for N, including the clamp at 0,
    // so a difference can come only from the grouping. States ending in not-a-number are left out,
    // as their bits prove nothing.
    double regroupedN = c.N + ((mu * c.N) - (c.m * c.N)) * c.dt;
    if (regroupedN < 0.0) regroupedN = 0.0;
    differing += Bits(N) != Bits(regroupedN) && !std::isnan(N) && !std::isnan(regroupedN);
  }
  EXPECT_GT(differing, 100);
}

// A plain ordered comparison with not-a-number is just false and would silently take the wrong
// branch. Zeros of either sign compare as equal, so -0 is not less than 0.
TEST(CheckedComparison, NotANumberIsAnInvalidOperation) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(CheckedGreater(nan, 0.0), FloatingPointError);
  EXPECT_THROW(CheckedGreaterOrEqual(0.0, nan), FloatingPointError);
  EXPECT_THROW(CheckedLess(nan, nan), FloatingPointError);
  EXPECT_FALSE(CheckedGreater(-0.0, 0.0));
  EXPECT_TRUE(CheckedGreaterOrEqual(-0.0, 0.0));
  EXPECT_TRUE(CheckedLess(-kInf, 0.0));
}

struct RoundingCase {
  double x;
  int64_t expected;
};

void PrintTo(const RoundingCase& c, std::ostream* os) {
  *os << std::setprecision(17) << c.x << " -> " << c.expected;
}

class HalfEvenRounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(HalfEvenRounding, GoesToTheNearestAndHalvesToEven) {
  EXPECT_EQ(RoundHalfEven(GetParam().x), GetParam().expected);
}

// Halves go to the even neighbour: 0.5 to 0, but 1.5 to 2 and 2.5 also to 2. The lower end, -2^63,
// is itself a valid 64-bit integer.
INSTANTIATE_TEST_SUITE_P(Values, HalfEvenRounding,
                         testing::Values(RoundingCase{0.5, 0}, RoundingCase{1.5, 2},
                                         RoundingCase{2.5, 2}, RoundingCase{-0.5, 0},
                                         RoundingCase{-1.5, -2}, RoundingCase{2.4999, 2},
                                         RoundingCase{499.99999999999994, 500},
                                         RoundingCase{-9223372036854775808.0, INT64_MIN}));

// The range is lopsided: 2^63 is one more than the largest 64-bit integer and fails, although
// -2^63 passes.
TEST(HalfEvenRounding, OutsideTheRangeIsAnInvalidOperation) {
  for (double x : {std::numeric_limits<double>::quiet_NaN(), kInf, -kInf, 9223372036854775808.0}) {
    EXPECT_THROW(RoundHalfEven(x), FloatingPointError) << x;
  }
}

}  // namespace
}  // namespace kelvox
