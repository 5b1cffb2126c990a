#include "model/model_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/float_rule.h"

namespace kelvox {
namespace {

constexpr double kMinute = 1.0 / 60.0;
constexpr double kSecond = 1.0 / 3600.0;

struct StepCase {
  const char* name;
  double N, S, m, dt;
  double expectedN, expectedS;
};

class ModelStepValues : public testing::TestWithParam<StepCase> {};

TEST_P(ModelStepValues, GivesTheExactBits) {
  const StepCase& c = GetParam();
  double N = c.N;
  double S = c.S;
  ModelStep(N, S, 1.35, 0.004, 0.23, c.m, c.dt);
  EXPECT_EQ(N, c.expectedN);
  EXPECT_EQ(S, c.expectedS);
}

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
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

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

class ModelStepFaults : public testing::TestWithParam<FaultCase> {};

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
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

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

class HalfEvenRounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(HalfEvenRounding, GoesToTheNearestAndHalvesToEven) {
  EXPECT_EQ(RoundHalfEven(GetParam().x), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, HalfEvenRounding,
                         testing::Values(RoundingCase{0.5, 0}, RoundingCase{1.5, 2},
                                         RoundingCase{2.5, 2}, RoundingCase{-0.5, 0},
                                         RoundingCase{-1.5, -2}, RoundingCase{2.4999, 2},
                                         RoundingCase{499.99999999999994, 500},
                                         RoundingCase{-9223372036854775808.0, INT64_MIN}));

TEST(HalfEvenRounding, OutsideTheRangeIsAnInvalidOperation) {
  for (double x : {std::numeric_limits<double>::quiet_NaN(), kInf, -kInf, 9223372036854775808.0}) {
    EXPECT_THROW(RoundHalfEven(x), FloatingPointError) << x;
  }
}

}  // namespace
}  // namespace kelvox
