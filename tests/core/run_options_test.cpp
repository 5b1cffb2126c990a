// The lag and the end of the run through the planning. The expected values are
// those of the designed run of the window's values (E. coli on glucose, N0 =
// 0.0046, S0 = 0.6, r = 1.35, a = 0.004, gamma = 0.23), worked out by hand
// from it, or relations to it that follow from the model:
//  - the series step is the double nearest 1/60 h whatever the length, so a
//    run whose first k series steps are frozen repeats the designed states k
//    steps later, bit for bit, and a run cut at H hours is the designed run's
//    first 60 H steps;
//  - a frozen planning step changes no state, so the planning meets the same
//    largest biomass and ends the lag later.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/planned_run.h"
#include "model/run_planning.h"

namespace kelvox {
namespace {

constexpr GrowthParameters kWindow{0.0046, 0.6, 1.35, 0.004, 0.23, 0.25};
constexpr double kDesignedMax = 0.11577466039193525;      // m = 0.25, run mode
constexpr double kDesignedGraphMax = 125.842022165147;    // m = 0.25, graph mode
constexpr double kOneStepBiomass = 0.004683647902869757;  // N after one series step
constexpr double kDesignedLastBiomass = 5.209958485154042e-06;

GrowthParameters WithMaintenance(double m) {
  GrowthParameters p = kWindow;
  p.m = m;
  return p;
}

RunOptions Lag(double hours) { return {hours, std::nullopt}; }
RunOptions EndAt(int32_t hours) { return {0.0, hours}; }

TEST(RunOptions, DefaultsGiveTheDesignedRunBitForBit) {
  for (const RunOptions& options : {RunOptions{}, Lag(0.0), Lag(-0.0), EndAt(43), EndAt(10000)}) {
    const PlannedRun run = PlanGrowthRun(kWindow, SeriesMode::kRun, options);
    EXPECT_EQ(run.hours, 43);
    EXPECT_EQ(run.steps, 2580);
    EXPECT_EQ(run.maxBiomass, kDesignedMax);
    EXPECT_FALSE(run.cutShort);
    ASSERT_EQ(run.bacteria.size(), 2581u);
    EXPECT_EQ(run.bacteria[1], kOneStepBiomass);
    EXPECT_EQ(run.bacteria[2580], kDesignedLastBiomass);
    EXPECT_EQ(run.nutrient[2580], 0.0);
    EXPECT_EQ(run.time[2580], 43.0);
  }
}

// The designed routines and the planning with default options agree in every
// element, in both modes and with and without maintenance.
TEST(RunOptions, DesignedRoutinesAgreeWithTheDefaultOptions) {
  for (double m : {0.25, 0.0}) {
    for (bool runMode : {true, false}) {
      const GrowthParameters p = WithMaintenance(m);
      int32_t steps = 0, hours = 0;
      double maxBiomass = 0;
      std::vector<double> time, bacteria, nutrient;
      PlanRun(p.N0, p.S0, p.r, p.a, p.gamma, p.m, runMode, steps, hours, maxBiomass);
      FillSeries(p.N0, p.S0, p.r, p.a, p.gamma, p.m, steps, hours, runMode, time, bacteria,
                 nutrient);
      const PlannedRun run =
          PlanGrowthRun(p, runMode ? SeriesMode::kRun : SeriesMode::kGraph, RunOptions{});
      EXPECT_EQ(run.hours, hours);
      EXPECT_EQ(run.maxBiomass, maxBiomass);
      EXPECT_EQ(run.time, time);
      EXPECT_EQ(run.bacteria, bacteria);
      EXPECT_EQ(run.nutrient, nutrient);
    }
  }
}

TEST(Lag, BiomassIsN0UpToTheLagAndGrowsAfter) {
  const PlannedRun run = PlanGrowthRun(kWindow, SeriesMode::kRun, Lag(2.0));
  for (int i = 0; i <= 120; ++i) {
    ASSERT_EQ(run.bacteria[i], 0.0046) << i;
    ASSERT_EQ(run.nutrient[i], 0.6) << i;
  }
  EXPECT_EQ(run.bacteria[121], kOneStepBiomass);
  EXPECT_GT(run.bacteria[180], 0.0046);
  // The culture ends about 2 h later than the designed one, at 42.44 h.
  EXPECT_EQ(run.hours, 45);
  EXPECT_EQ(run.maxBiomass, kDesignedMax);
  EXPECT_FALSE(run.cutShort);
}

struct ShiftCase {
  const char* name;
  double lag;
  int32_t frozenSteps;  // series steps that start before the lag
};

class LagShift : public testing::TestWithParam<ShiftCase> {};

// The series after the lag is the designed series, frozenSteps later.
TEST_P(LagShift, SeriesIsTheDesignedOneLater) {
  const ShiftCase& c = GetParam();
  for (const SeriesMode mode : {SeriesMode::kRun, SeriesMode::kGraph}) {
    const PlannedRun designed = PlanGrowthRun(kWindow, mode);
    const PlannedRun lagged = PlanGrowthRun(kWindow, mode, Lag(c.lag));
    for (int32_t i = 0; i <= c.frozenSteps; ++i) {
      ASSERT_EQ(lagged.bacteria[i], designed.bacteria[0]) << i;
      ASSERT_EQ(lagged.nutrient[i], designed.nutrient[0]) << i;
    }
    for (int32_t j = 0; j <= designed.steps && c.frozenSteps + j <= lagged.steps; ++j) {
      ASSERT_EQ(lagged.bacteria[c.frozenSteps + j], designed.bacteria[j]) << j;
      ASSERT_EQ(lagged.nutrient[c.frozenSteps + j], designed.nutrient[j]) << j;
    }
    EXPECT_EQ(lagged.maxBiomass, mode == SeriesMode::kRun ? kDesignedMax : kDesignedGraphMax);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lags, LagShift,
    testing::Values(ShiftCase{"two_hours", 2.0, 120}, ShiftCase{"half_an_hour", 0.5, 30},
                    ShiftCase{"a_third_of_an_hour", 1.0 / 3.0, 20},
                    ShiftCase{"less_than_a_step", 0.01, 1}, ShiftCase{"just_over_a_step", 0.02, 2}),
    [](const testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

struct EndCase {
  const char* name;
  double m;
  RunOptions options;
  int32_t hours;
  bool cutShort;
  double maxBiomass;  // 0: not worked out by hand
};

class EndOfRun : public testing::TestWithParam<EndCase> {};

TEST_P(EndOfRun, CutsTheDesignedRun) {
  const EndCase& c = GetParam();
  const PlannedRun designed =
      PlanGrowthRun(WithMaintenance(c.m), SeriesMode::kRun, Lag(c.options.lagHours));
  const PlannedRun run = PlanGrowthRun(WithMaintenance(c.m), SeriesMode::kRun, c.options);
  EXPECT_EQ(run.hours, c.hours);
  EXPECT_EQ(run.steps, 60 * c.hours);
  EXPECT_EQ(run.cutShort, c.cutShort);
  if (c.maxBiomass != 0) EXPECT_EQ(run.maxBiomass, c.maxBiomass);
  ASSERT_EQ(run.bacteria.size(), static_cast<size_t>(60 * c.hours) + 1);
  EXPECT_EQ(run.time.back(), c.hours);
  for (int32_t i = 0; i <= run.steps; ++i) {
    ASSERT_EQ(run.bacteria[i], designed.bacteria[i]) << i;
    ASSERT_EQ(run.nutrient[i], designed.nutrient[i]) << i;
  }
}

// With m = 0.25 the culture ends at 40.44 h and peaks near 3 h; with m = 0 it
// ends at 2.61 h, and its largest biomass is N0 + gamma * S0 = 0.1426.
INSTANTIATE_TEST_SUITE_P(
    Ends, EndOfRun,
    testing::Values(
        EndCase{"alive_at_20_h", 0.25, EndAt(20), 20, true, kDesignedMax},
        EndCase{"died_down_before_42_h", 0.25, EndAt(42), 42, false, kDesignedMax},
        EndCase{"before_the_peak", 0.25, EndAt(1), 1, true, 0},
        EndCase{"levelled_off_before_5_h", 0.0, EndAt(5), 5, false, 0.1426},
        EndCase{"still_growing_at_2_h", 0.0, EndAt(2), 2, true, 0.1426},
        EndCase{"lag_then_alive_at_10_h", 0.25, RunOptions{2.0, 10}, 10, true, kDesignedMax},
        EndCase{"within_the_lag", 0.25, RunOptions{5.0, 3}, 3, true, 0.0046}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// A culture too slow for the planning limit (without an end it raises
// PlanningLimitError, as the planning tests show) still gives a run.
TEST(EndOfRun, PlansACultureBeyondThePlanningLimit) {
  const GrowthParameters slow = WithMaintenance(1e-9);
  const PlannedRun run = PlanGrowthRun(slow, SeriesMode::kRun, EndAt(100));
  EXPECT_EQ(run.hours, 100);
  EXPECT_TRUE(run.cutShort);
}

TEST(EndOfRun, GraphModeScalesTheLargestBiomass) {
  const PlannedRun run = PlanGrowthRun(kWindow, SeriesMode::kGraph, EndAt(20));
  EXPECT_EQ(run.hours, 20);
  EXPECT_EQ(run.maxBiomass, kDesignedGraphMax);
}

}  // namespace
}  // namespace kelvox
