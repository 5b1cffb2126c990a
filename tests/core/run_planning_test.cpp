#include "model/run_planning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "model/float_rule.h"
#include "model/model_step.h"
#include "model/planned_run.h"
#include "tests/core/cultures.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

// The window's default organism: E. coli on glucose.
constexpr double kN0 = kDesignedCulture.N0, kS0 = kDesignedCulture.S0, kR = kDesignedCulture.r,
                 kA = kDesignedCulture.a, kGamma = kDesignedCulture.gamma;

struct Series {
  std::vector<double> time, bacteria, nutrient;
};

struct Plan {
  int32_t steps = -1;
  int32_t hours = -1;
  double maxBiomass = -1.0;
};

Plan PlanDefault(double m, bool runMode) {
  Plan plan;
  PlanRun(kN0, kS0, kR, kA, kGamma, m, runMode, plan.steps, plan.hours, plan.maxBiomass);
  return plan;
}

Series FillDefault(double m, bool runMode, const Plan& plan) {
  Series s;
  FillSeries(kN0, kS0, kR, kA, kGamma, m, plan.steps, plan.hours, runMode, s.time, s.bacteria,
             s.nutrient);
  return s;
}

struct PlanCase {
  const char* name;
  double m;
  bool runMode;
  int32_t hours, steps;
  double maxBiomass;
};

// Rows show as their case, in test names and failures.
void PrintTo(const PlanCase& c, std::ostream* os) {
  *os << c.name << " (m " << c.m << (c.runMode ? ", run mode)" : ", graph mode)");
}

class DefaultRuns : public testing::TestWithParam<PlanCase> {};

TEST_P(DefaultRuns, PlanExactly) {
  const PlanCase& c = GetParam();
  const Plan plan = PlanDefault(c.m, c.runMode);
  EXPECT_EQ(plan.hours, c.hours);
  EXPECT_EQ(plan.steps, c.steps);
  EXPECT_EQ(plan.maxBiomass, c.maxBiomass);
}

INSTANTIATE_TEST_SUITE_P(
    DefaultOrganism, DefaultRuns,
    testing::Values(PlanCase{"ExtendedRun", 0.25, true, 43, 2580, 0.11577466039193525},
                    PlanCase{"ExtendedGraph", 0.25, false, 43, 2580, 125.842022165147},
                    PlanCase{"PlainRun", 0.0, true, 8, 480, 0.1426},
                    PlanCase{"PlainGraph", 0.0, false, 8, 480, 155.0},
                    PlanCase{"NegativeZeroMaintenanceIsPlain", -0.0, true, 8, 480, 0.1426}),
    RowName<PlanCase>);

TEST(FillSeries, ExtendedRunValues) {
  const Plan plan = PlanDefault(0.25, true);
  const Series s = FillDefault(0.25, true, plan);
  ASSERT_EQ(s.time.size(), 2581u);
  ASSERT_EQ(s.bacteria.size(), 2581u);
  ASSERT_EQ(s.nutrient.size(), 2581u);
  EXPECT_EQ(s.time[0], 0.0);
  EXPECT_EQ(s.bacteria[0], kN0);
  EXPECT_EQ(s.nutrient[0], kS0);
  EXPECT_EQ(s.time[1], 0.016666666666666666);
  EXPECT_EQ(s.time[2580], 43.0);
  EXPECT_EQ(s.bacteria[1], 0.004683647902869757);
  EXPECT_EQ(s.bacteria[2580], 5.209958485154042e-06);
  EXPECT_EQ(s.nutrient[2580], 0.0);
  // Series and plan are two simulations: the series may exceed the plan's maximum.
  EXPECT_EQ(*std::max_element(s.bacteria.begin(), s.bacteria.end()), 0.11620516013425117);
}

TEST(FillSeries, PlainRunEndsAboveTheFinalBiomass) {
  const Plan plan = PlanDefault(0.0, true);
  const Series s = FillDefault(0.0, true, plan);
  ASSERT_EQ(s.bacteria.size(), 481u);
  EXPECT_EQ(s.bacteria[480], 0.14313578728402646);
  EXPECT_GT(s.bacteria[480], plan.maxBiomass);
}

TEST(FillSeries, GraphModeScalesValuesButNotTime) {
  const Plan plan = PlanDefault(0.25, true);
  const Series run = FillDefault(0.25, true, plan);
  const Series graph = FillDefault(0.25, false, plan);
  ASSERT_EQ(graph.time.size(), run.time.size());
  EXPECT_EQ(graph.time, run.time);
  for (size_t i : {size_t{0}, size_t{1}, size_t{1000}, size_t{2580}}) {
    EXPECT_EQ(graph.bacteria[i], run.bacteria[i] / (kA * kGamma)) << i;
    EXPECT_EQ(graph.nutrient[i], run.nutrient[i] / kA) << i;
  }
}

TEST(FillSeries, ReplacesWhatTheArraysHeld) {
  Series s{{9.0, 9.0}, {9.0}, {}};
  FillSeries(kN0, kS0, kR, kA, kGamma, 0.25, 180, 3, true, s.time, s.bacteria, s.nutrient);
  EXPECT_EQ(s.time.size(), 181u);
  EXPECT_EQ(s.bacteria.size(), 181u);
  EXPECT_EQ(s.nutrient.size(), 181u);
  EXPECT_EQ(s.time[180], 3.0);
}

// One Euler step by hand: 1e-6 + ((mu * 1e-6) - (0.25 * 1e-6)) / 3600 with
// mu = (1.35 * 0.6) / (0.004 + 0.6), still below the end threshold 1e-5.
TEST(PlanRun, TinyBiomassWithMaintenanceEndsAfterOneStep) {
  Plan plan;
  PlanRun(1e-6, kS0, kR, kA, kGamma, 0.25, true, plan.steps, plan.hours, plan.maxBiomass);
  EXPECT_EQ(plan.hours, 3);
  EXPECT_EQ(plan.steps, 180);
  EXPECT_EQ(plan.maxBiomass, 1.000303072111847e-06);
}

TEST(PlanRun, TinyNutrientWithoutMaintenanceEndsAfterOneStep) {
  Plan plan;
  PlanRun(kN0, 1e-6, kR, kA, kGamma, 0.0, true, plan.steps, plan.hours, plan.maxBiomass);
  EXPECT_EQ(plan.hours, 6);
  EXPECT_EQ(plan.steps, 360);
  EXPECT_EQ(plan.maxBiomass, kGamma * 1e-6 + kN0);
}

// The hour count comes from the time summed step by step: a run that ends
// exactly at a whole hour counted by multiplication would lose a margin hour.
TEST(PlanRun, TimeIsAccumulatedByAddition) {
  double t = 0.0;
  for (int i = 0; i < 3600; ++i) t += 1.0 / 3600.0;
  EXPECT_EQ(t, 1.0000000000000622);
  for (int i = 3600; i < 32400; ++i) t += 1.0 / 3600.0;
  EXPECT_EQ(t, 8.999999999998115);
  // The default extended run ends at t = 40.43555555550644 after 145568 steps.
  double u = 0.0;
  for (int i = 0; i < 145568; ++i) u += 1.0 / 3600.0;
  EXPECT_EQ(u, 40.43555555550644);
  // 40 whole hours, plus 3.
  EXPECT_EQ(PlanDefault(0.25, true).hours, 43);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// The largest biomass an error leaves lies in [lowest, highest]: exactly the
// value reached when the run fails within its first steps.
struct PlanFault {
  const char* name;
  double N0, S0, r, a, gamma, m;
  bool runMode;
  const char* message;
  double lowest, highest;
};

void PrintTo(const PlanFault& c, std::ostream* os) { *os << c.name << " (" << c.message << ")"; }

class PlanFaults : public testing::TestWithParam<PlanFault> {};

TEST_P(PlanFaults, RaiseAndKeepStepsAndHours) {
  const PlanFault& c = GetParam();
  Plan plan{111, 222, -1.0};
  try {
    PlanRun(c.N0, c.S0, c.r, c.a, c.gamma, c.m, c.runMode, plan.steps, plan.hours, plan.maxBiomass);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), c.message);
  }
  EXPECT_EQ(plan.steps, 111);
  EXPECT_EQ(plan.hours, 222);
  EXPECT_GE(plan.maxBiomass, c.lowest);
  EXPECT_LE(plan.maxBiomass, c.highest);
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, PlanFaults,
    testing::Values(
        // r * S overflows in the first step, before any biomass is stored.
        PlanFault{"GrowthTermOverflows", 1.0, 1e200, 1e200, 0.004, 0.23, 0.25, true,
                  "Floating point overflow", 1.0, 1.0},
        // -1 / gamma overflows in the first step.
        PlanFault{"ReciprocalYieldOverflows", kN0, kS0, kR, kA, 1e-320, 0.25, true,
                  "Floating point overflow", kN0, kN0},
        // The first step makes N infinite and S 0; inf * 0 fails in the second.
        PlanFault{"InfiniteRateOnceNutrientIsGone", kN0, kS0, kInf, kA, kGamma, 0.25, true,
                  "Invalid floating point operation", kInf, kInf},
        // The first step grows at r and uses up the nutrient, then the culture
        // dies out; the unscaled largest biomass stays when the scale fails:
        // 0.0046 + ((1.35 * 0.0046) - (0.25 * 0.0046)) / 3600.
        PlanFault{"GraphScaleUnderflowsToZero", kN0, kS0, kR, 1e-200, 1e-200, 0.25, false,
                  "Floating point division by zero", 0.004601405555555556, 0.004601405555555556},
        // The first step grows at r; gamma * S0 of the end test overflows:
        // 0.0046 + (1.35 * 0.0046) / 3600.
        PlanFault{"FinalBiomassOverflows", kN0, 1e308, kR, kA, 1e10, 0.0, true,
                  "Floating point overflow", 0.004601725, 0.004601725},
        // The peak of a culture that hardly declines lies near N0 + gamma * S0.
        PlanFault{"TinyMaintenanceNeverEnds", kN0, kS0, kR, kA, kGamma, 1e-9, true,
                  "The culture does not come to its end within 10000 hours", 0.1425, 0.1432},
        // A rate too small to change N.
        PlanFault{"TinyRateNeverEnds", kN0, kS0, 1e-300, kA, kGamma, 0.0, true,
                  "The culture does not come to its end within 10000 hours", kN0, kN0}),
    RowName<PlanFault>);

TEST(PlanRun, LimitIsNotAFloatingPointError) {
  Plan plan;
  EXPECT_THROW(
      PlanRun(kN0, kS0, kR, kA, kGamma, 1e-9, true, plan.steps, plan.hours, plan.maxBiomass),
      PlanningLimitError);
}

TEST(FillSeries, FaultKeepsTheElementsStoredSoFar) {
  // An infinite rate is harmless while there is nutrient (inf * S / (a + S) is
  // inf, not an error) until the nutrient is gone and inf * 0 is invalid.
  Series s;
  try {
    FillSeries(kN0, kS0, kInf, kA, kGamma, 0.25, 180, 3, true, s.time, s.bacteria, s.nutrient);
    FAIL() << "no error";
  } catch (const FloatingPointError& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
  ASSERT_GE(s.bacteria.size(), 1u);
  EXPECT_LT(s.bacteria.size(), 181u);
  EXPECT_EQ(s.time.size(), s.bacteria.size());
  EXPECT_EQ(s.nutrient.size(), s.bacteria.size());
  EXPECT_EQ(s.bacteria[0], kN0);
}

TEST(FillSeries, GraphScaleFaultLeavesThePartlyScaledSeries) {
  Series s;
  EXPECT_THROW(
      FillSeries(kN0, kS0, kR, 1e-200, 1e-200, 0.25, 180, 3, false, s.time, s.bacteria, s.nutrient),
      FloatingPointError);
  ASSERT_EQ(s.bacteria.size(), 181u);
  EXPECT_EQ(s.bacteria[0], kN0);  // the first division failed: nothing scaled
}

// The value form plans and fills as the two designed routines do, to the bit;
// the default extended run's figures are those of the table above.
TEST(PlanGrowthRun, GivesWhatPlanRunAndFillSeriesGive) {
  for (const double m : {0.25, 0.0}) {
    for (const SeriesMode mode : {SeriesMode::kRun, SeriesMode::kGraph}) {
      const bool runMode = (mode == SeriesMode::kRun);
      const PlannedRun run = PlanGrowthRun({kN0, kS0, kR, kA, kGamma, m}, mode);
      const Plan plan = PlanDefault(m, runMode);
      const Series series = FillDefault(m, runMode, plan);
      EXPECT_EQ(run.hours, plan.hours);
      EXPECT_EQ(run.steps, plan.steps);
      EXPECT_EQ(run.maxBiomass, plan.maxBiomass);
      EXPECT_EQ(run.time, series.time);
      EXPECT_EQ(run.bacteria, series.bacteria);
      EXPECT_EQ(run.nutrient, series.nutrient);
    }
  }
  const PlannedRun run = PlanGrowthRun({kN0, kS0, kR, kA, kGamma, 0.25}, SeriesMode::kRun);
  EXPECT_EQ(run.hours, 43);
  EXPECT_EQ(run.maxBiomass, 0.11577466039193525);
  EXPECT_EQ(run.bacteria.size(), size_t{2581});
}

}  // namespace
}  // namespace kelvox
