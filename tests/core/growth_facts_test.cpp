#include "graph/growth_facts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "graph/value_axis.h"
#include "model/planned_run.h"

namespace kelvox {
namespace {

// The window's defaults, E. coli on glucose.
const GrowthParameters kDefaults{0.0046, 0.6, 1.35, 0.004, 0.23, 0.25};

GrowthParameters WithMaintenance(double m) {
  GrowthParameters p = kDefaults;
  p.m = m;
  return p;
}

// E. coli ML30 on glucose at low concentration: S0 / a is 17142.86.
GrowthParameters MlThirtyOnGlucose() {
  GrowthParameters p = kDefaults;
  p.r = 0.8;
  p.a = 0.000035;
  return p;
}

TEST(BreakEvenNutrient, IsWhereTheNetRateIsZero) {
  const struct {
    const char* name;
    GrowthParameters p;
    double sStar;  // a·m / (r − m), worked out by hand
  } cases[] = {
      {"defaults", kDefaults, 0.004 * 0.25 / 1.1},
      {"ML30 on glucose", MlThirtyOnGlucose(), 0.000035 * 0.25 / 0.55},
      {"maintenance close to r", WithMaintenance(1.3), 0.004 * 1.3 / 0.05},
  };
  for (const auto& c : cases) {
    const std::optional<double> sStar = BreakEvenNutrient(c.p);
    ASSERT_TRUE(sStar.has_value()) << c.name;
    EXPECT_NEAR(*sStar, c.sStar, 1e-15) << c.name;
    EXPECT_NEAR(NetGrowthRate(c.p, *sStar), 0.0, 1e-12) << c.name;
    EXPECT_EQ(PhaseAt(c.p, *sStar * 1.01), GrowthPhase::kGrowth) << c.name;
    EXPECT_EQ(PhaseAt(c.p, *sStar * 0.99), GrowthPhase::kDecline) << c.name;
  }
}

TEST(BreakEvenNutrient, IsNoneWithoutMaintenanceOrWithoutGrowth) {
  EXPECT_FALSE(BreakEvenNutrient(WithMaintenance(0.0)).has_value());
  EXPECT_FALSE(BreakEvenNutrient(WithMaintenance(1.35)).has_value());
  EXPECT_FALSE(BreakEvenNutrient(WithMaintenance(2.0)).has_value());
}

TEST(DoublingTime, IsLnTwoOverTheNetMaximalRate) {
  EXPECT_NEAR(*DoublingTime(kDefaults), 0.63013380, 1e-8);
  EXPECT_NEAR(*DoublingTime(WithMaintenance(0.0)), 0.51344236, 1e-8);
  EXPECT_FALSE(DoublingTime(WithMaintenance(1.35)).has_value());
  EXPECT_EQ(ExponentialSlope(kDefaults), 1.35 - 0.25);
}

TEST(PhaseAt, FollowsTheSignOfTheNetRate) {
  EXPECT_EQ(PhaseAt(kDefaults, 0.6), GrowthPhase::kGrowth);
  EXPECT_EQ(PhaseAt(kDefaults, 0.0), GrowthPhase::kDecline);
  EXPECT_EQ(PhaseAt(WithMaintenance(0.0), 0.0), GrowthPhase::kStationary);
  EXPECT_EQ(SpecificGrowthRate(kDefaults, 0.004), 1.35 / 2);
}

// The slope of ln N that a student reads off the log axis: the pixels between
// the ends of the exponential phase, turned back into natural log units.
double SlopeOnTheLogAxis(const PlannedRun& run, const IndexRange& phase) {
  constexpr int32_t kBottom = 560, kTop = 60;
  const ValueAxis axis =
      LogAxis(1e-6, run.maxBiomass, 8, kBottom - kTop, [](const std::string&) { return 15; }, {});
  const double decades = std::log10(axis.high) - std::log10(axis.low);
  const double pixelsPerDecade = (kBottom - kTop) / decades;
  const int32_t rise = AxisPixel(axis, run.bacteria[phase.first], kBottom, kTop) -
                       AxisPixel(axis, run.bacteria[phase.last], kBottom, kTop);
  return rise / pixelsPerDecade * std::log(10.0) / (run.time[phase.last] - run.time[phase.first]);
}

GrowthParameters MlThirtyWithoutMaintenance() {
  GrowthParameters p = MlThirtyOnGlucose();
  p.m = 0.0;
  return p;
}

// The series grows by the factor 1 + (μ − m) / 60 a minute, a slope of
// 60·ln(1 + (r − m) / 60): 0.9 % below r − m at 1.1 per hour, 1.1 % at 1.35.
// The defaults also start at only S0 = 150·a, where μ is 0.7 % below r. So
// the one-minute steps allow 1 % only for slower cultures.
TEST(ExponentialPhase, IsAStraightLineOfSlopeRMinusMOnTheLogAxis) {
  const struct {
    const char* name;
    GrowthParameters p;
    double tolerance;  // share of r − m
  } cases[] = {
      {"ML30 on glucose", MlThirtyOnGlucose(), 0.01},
      {"ML30 on glucose, m = 0", MlThirtyWithoutMaintenance(), 0.01},
      {"defaults", kDefaults, 0.015},
      {"defaults, m = 0", WithMaintenance(0.0), 0.02},
  };
  for (const auto& c : cases) {
    const PlannedRun run = PlanGrowthRun(c.p, SeriesMode::kRun);
    const std::optional<IndexRange> phase = ExponentialPhase(run, c.p);
    ASSERT_TRUE(phase.has_value()) << c.name;
    EXPECT_EQ(phase->first, 0u) << c.name;
    EXPECT_GE(run.nutrient[phase->last], 100 * c.p.a) << c.name;
    EXPECT_LT(run.nutrient[phase->last + 1], 100 * c.p.a) << c.name;
    EXPECT_GT(run.time[phase->last], 1.0) << c.name;
    const double slope = SlopeOnTheLogAxis(run, *phase);
    EXPECT_NEAR(slope, c.p.r - c.p.m, c.tolerance * (c.p.r - c.p.m)) << c.name;
    // A straight line: both halves of the phase rise alike, to a pixel or two.
    const size_t middle = (phase->first + phase->last) / 2;
    EXPECT_NEAR(SlopeOnTheLogAxis(run, {phase->first, middle}),
                SlopeOnTheLogAxis(run, {middle, phase->last}), 0.03 * slope)
        << c.name;
  }
}

// A lag of 2 h holds the first 120 minute steps; the phase is the designed one
// after them.
TEST(ExponentialPhase, StartsWhereALagEnds) {
  const std::optional<IndexRange> designed =
      ExponentialPhase(PlanGrowthRun(kDefaults, SeriesMode::kRun), kDefaults);
  const std::optional<IndexRange> lagged = ExponentialPhase(
      PlanGrowthRun(kDefaults, SeriesMode::kRun, RunOptions{2.0, std::nullopt}), kDefaults);
  ASSERT_TRUE(designed.has_value());
  ASSERT_TRUE(lagged.has_value());
  EXPECT_EQ(lagged->first, 120u);
  EXPECT_EQ(lagged->last, designed->last + 120u);
}

TEST(ExponentialPhase, IsNoneWhenTheCultureCannotGrowOrStartsHungry) {
  const PlannedRun run = PlanGrowthRun(kDefaults, SeriesMode::kRun);
  EXPECT_FALSE(ExponentialPhase(run, WithMaintenance(1.35)).has_value());
  GrowthParameters hungry = kDefaults;
  hungry.S0 = 0.2;
  hungry.a = 0.01;  // S0 = 20·a
  EXPECT_FALSE(ExponentialPhase(PlanGrowthRun(hungry, SeriesMode::kRun), hungry).has_value());
}

TEST(PeakIndex, FindsTheFirstLargestBiomass) {
  PlannedRun run;
  run.bacteria = {0.1, 0.3, 0.5, 0.5, 0.2};
  EXPECT_EQ(PeakIndex(run), 2u);
  const PlannedRun planned = PlanGrowthRun(kDefaults, SeriesMode::kRun);
  EXPECT_EQ(planned.bacteria[PeakIndex(planned)], 0.11620516013425117);
}

}  // namespace
}  // namespace kelvox
