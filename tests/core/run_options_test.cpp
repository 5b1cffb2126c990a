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

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/planned_run.h"
#include "model/run_planning.h"
#include "tests/core/cultures.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

constexpr double kDesignedMax = 0.11577466039193525;      // m = 0.25, run mode
constexpr double kDesignedGraphMax = 125.842022165147;    // m = 0.25, graph mode
constexpr double kOneStepBiomass = 0.004683647902869757;  // N after one series step
constexpr double kDesignedLastBiomass = 5.209958485154042e-06;

RunOptions Lag(double hours) { return {hours, std::nullopt}; }
RunOptions EndAt(int32_t hours) { return {0.0, hours}; }

TEST(RunOptions, DefaultsGiveTheDesignedRunBitForBit) {
  for (const RunOptions& options : {RunOptions{}, Lag(0.0), Lag(-0.0), EndAt(43), EndAt(10000)}) {
    const PlannedRun run = PlanGrowthRun(kDesignedCulture, SeriesMode::kRun, options);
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
  const PlannedRun run = PlanGrowthRun(kDesignedCulture, SeriesMode::kRun, Lag(2.0));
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
    const PlannedRun designed = PlanGrowthRun(kDesignedCulture, mode);
    const PlannedRun lagged = PlanGrowthRun(kDesignedCulture, mode, Lag(c.lag));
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
    RowName<ShiftCase>);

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
  if (c.maxBiomass != 0) {
    EXPECT_EQ(run.maxBiomass, c.maxBiomass);
  }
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
    testing::Values(EndCase{"alive_at_20_h", 0.25, EndAt(20), 20, true, kDesignedMax},
                    EndCase{"died_down_before_42_h", 0.25, EndAt(42), 42, false, kDesignedMax},
                    EndCase{"before_the_peak", 0.25, EndAt(1), 1, true, 0},
                    EndCase{"levelled_off_before_5_h", 0.0, EndAt(5), 5, false, 0.1426},
                    EndCase{"still_growing_at_2_h", 0.0, EndAt(2), 2, true, 0.1426},
                    EndCase{"lag_then_alive_at_10_h", 0.25, RunOptions{2.0, 10}, 10, true,
                            kDesignedMax},
                    EndCase{"within_the_lag", 0.25, RunOptions{5.0, 3}, 3, true, 0.0046}),
    RowName<EndCase>);

// A culture too slow for the planning limit (without an end it raises
// PlanningLimitError, as the planning tests show) still gives a run.
TEST(EndOfRun, PlansACultureBeyondThePlanningLimit) {
  const GrowthParameters slow = WithMaintenance(1e-9);
  const PlannedRun run = PlanGrowthRun(slow, SeriesMode::kRun, EndAt(100));
  EXPECT_EQ(run.hours, 100);
  EXPECT_TRUE(run.cutShort);
}

TEST(EndOfRun, GraphModeScalesTheLargestBiomass) {
  const PlannedRun run = PlanGrowthRun(kDesignedCulture, SeriesMode::kGraph, EndAt(20));
  EXPECT_EQ(run.hours, 20);
  EXPECT_EQ(run.maxBiomass, kDesignedGraphMax);
}

// ---- Against a reference written out from the model's equations -------------

// The run mode series, simulated here in one-minute Euler steps written out
// from the equations, mu = r S / (a + S), dN/dt = (mu - m) N, dS/dt = -mu N /
// gamma, each value clamped at 0; a step that starts before the lag is left
// out. Its rounding differs from the program's, so it is compared with a
// tolerance.
struct ReferenceState {
  double N;
  double S;
};

std::vector<ReferenceState> ReferenceSeries(const GrowthParameters& p, int32_t hours, double lag) {
  std::vector<ReferenceState> series{{p.N0, p.S0}};
  double N = p.N0;
  double S = p.S0;
  for (int32_t i = 0; i < 60 * hours; ++i) {
    if (i / 60.0 >= lag) {
      const double mu = p.r * S / (p.a + S);
      const double newN = N + (mu - p.m) * N / 60.0;
      const double newS = S - mu * N / p.gamma / 60.0;
      N = newN > 0 ? newN : 0.0;
      S = newS > 0 ? newS : 0.0;
    }
    series.push_back({N, S});
  }
  return series;
}

struct ReferenceCase {
  const char* name;
  double m;
  RunOptions options;
  int32_t hours;  // by hand: the culture's end, its margin, the end of the run
  bool cutShort;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class AgainstTheReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(AgainstTheReference, SeriesFollowsTheEquations) {
  const ReferenceCase& c = GetParam();
  const GrowthParameters p = WithMaintenance(c.m);
  const PlannedRun run = PlanGrowthRun(p, SeriesMode::kRun, c.options);
  ASSERT_EQ(run.hours, c.hours);
  EXPECT_EQ(run.cutShort, c.cutShort);
  ASSERT_EQ(run.bacteria.size(), static_cast<size_t>(60 * c.hours) + 1);
  const std::vector<ReferenceState> reference = ReferenceSeries(p, c.hours, c.options.lagHours);
  for (size_t i = 0; i < reference.size(); ++i) {
    ASSERT_NEAR(run.bacteria[i], reference[i].N, 1e-12 + 1e-9 * reference[i].N) << i;
    ASSERT_NEAR(run.nutrient[i], reference[i].S, 1e-12 + 1e-9 * reference[i].S) << i;
    ASSERT_EQ(run.time[i], static_cast<double>(i) / 60.0) << i;
  }
  // Every whole hour within the lag holds N0 and S0 exactly.
  for (int32_t hour = 0; hour <= c.options.lagHours && hour <= c.hours; ++hour) {
    EXPECT_EQ(run.bacteria[60 * hour], p.N0) << hour;
    EXPECT_EQ(run.nutrient[60 * hour], p.S0) << hour;
  }
}

// The designed culture with m = 0.25 dies down below 1e-5 g/l at 40.44 h: 41
// whole hours and 2 of margin; with m = 0 it is within 1e-5 g/l of N0 + gamma
// S0 at 2.61 h: 3 whole hours and 2 + 3 of margin. A lag moves the end by the
// lag; an end of the run cuts what is longer.
INSTANTIATE_TEST_SUITE_P(
    Rows, AgainstTheReference,
    testing::Values(ReferenceCase{"designed", 0.25, {}, 43, false},
                    ReferenceCase{"designed_without_maintenance", 0.0, {}, 8, false},
                    ReferenceCase{"lag_2_h", 0.25, Lag(2.0), 45, false},
                    ReferenceCase{"lag_2_h_without_maintenance", 0.0, Lag(2.0), 10, false},
                    ReferenceCase{"lag_of_7_5_h", 0.25, Lag(7.5), 50, false},
                    ReferenceCase{"end_at_12_h", 0.25, EndAt(12), 12, true},
                    ReferenceCase{"end_at_3_h_without_maintenance", 0.0, EndAt(3), 3, false},
                    ReferenceCase{"lag_3_h_end_at_4_h", 0.0, RunOptions{3.0, 4}, 4, true},
                    ReferenceCase{"end_within_the_lag", 0.25, RunOptions{6.0, 5}, 5, true}),
    RowName<ReferenceCase>);

// The first step after the lag, by hand: dN = (1.35 * 0.6 / 0.604 - 0.25) *
// 0.0046 / 60 = 8.36479e-5 g/l, dS = -1.35 * 0.6 / 0.604 * 0.0046 / 0.23 / 60
// = -4.47020e-4 g/l.
TEST(AgainstTheReference, FirstStepAfterALagOfTwoHours) {
  const PlannedRun run = PlanGrowthRun(kDesignedCulture, SeriesMode::kRun, Lag(2.0));
  EXPECT_EQ(run.bacteria[120], 0.0046);
  EXPECT_NEAR(run.bacteria[121], 0.0046 + 8.36479e-5, 1e-10);
  EXPECT_NEAR(run.nutrient[121], 0.6 - 4.47020e-4, 1e-9);
}

// Negative control: the reference tells a lag from none. Without the lag the
// series departs from the lagged reference at the first step.
TEST(AgainstTheReference, TellsALagFromNone) {
  const PlannedRun designed = PlanGrowthRun(kDesignedCulture, SeriesMode::kRun);
  const std::vector<ReferenceState> lagged = ReferenceSeries(kDesignedCulture, 43, 2.0);
  EXPECT_GT(std::abs(designed.bacteria[1] - lagged[1].N), 1e-12 + 1e-9 * lagged[1].N);
  EXPECT_GT(std::abs(designed.bacteria[600] - lagged[600].N), 1e-3);
}

}  // namespace
}  // namespace kelvox
