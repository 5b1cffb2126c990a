#include "graph/plot/growth_facts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "graph/plot/value_axis.h"
#include "model/planned_run.h"
#include "tests/core/cultures.h"

namespace kelvox {
namespace {

TEST(BreakEvenNutrient, IsWhereTheNetRateIsZero) {
  const struct {
    const char* name;
    GrowthParameters p;
    double sStar;  // a·m / (r − m), worked out by hand
  } cases[] = {
      {"defaults", kDesignedCulture, 0.004 * 0.25 / 1.1},
      {"ML30 on glucose", MlThirtyOnGlucose(), 0.000035 * 0.25 / 0.55},
      {"maintenance close to r", WithMaintenance(1.3), 0.004 * 1.3 / 0.05},
  };
  for (const auto& c : cases) {
    const std::optional<double> sStar = BreakEvenNutrient(c.p);
    ASSERT_TRUE(sStar.has_value()) << c.name;
    EXPECT_NEAR(*sStar, c.sStar, 1e-15) << c.name;
    EXPECT_NEAR(NetGrowthRate(c.p, *sStar), 0.0, 1e-12) << c.name;
    EXPECT_GT(NetGrowthRate(c.p, *sStar * 1.01), 0.0) << c.name;
    EXPECT_LT(NetGrowthRate(c.p, *sStar * 0.99), 0.0) << c.name;
  }
}

TEST(BreakEvenNutrient, IsNoneWithoutMaintenanceOrWithoutGrowth) {
  EXPECT_FALSE(BreakEvenNutrient(WithMaintenance(0.0)).has_value());
  EXPECT_FALSE(BreakEvenNutrient(WithMaintenance(1.35)).has_value());
  EXPECT_FALSE(BreakEvenNutrient(WithMaintenance(2.0)).has_value());
}

// Zymomonas mobilis on glucose: a = 0.5 g/l is close to S0 = 0.6 g/l.
GrowthParameters Zymomonas(double m) { return {0.0046, 0.6, 1.0, 0.5, 0.23, m}; }

// Lactobacillus casei on lactose: a = 27.05 g/l, far above S0.
const GrowthParameters kLactobacillus{0.0046, 0.6, 0.435, 27.05, 0.23, 0.25};

// Worked out by hand: μ(S0) = r·0.6 / (a + 0.6), then ln 2 / |μ(S0) − m|.
TEST(DoublingTime, IsThatOfTheNetRateAtTheStart) {
  const struct {
    const char* name;
    GrowthParameters p;
    double net;                      // μ(S0) − m, per hour
    std::optional<double> doubling;  // hours
    std::optional<double> halving;   // hours
  } cases[] = {
      {"defaults", kDesignedCulture, 1.0910596, 0.6352973, std::nullopt},
      {"defaults, m = 0", WithMaintenance(0.0), 1.3410596, 0.5168653, std::nullopt},
      {"Zymomonas, m = 0", Zymomonas(0.0), 0.5454545, 1.2707698, std::nullopt},
      {"Zymomonas", Zymomonas(0.25), 0.2954545, 2.3460366, std::nullopt},
      {"Lactobacillus, only falls", kLactobacillus, -0.2405606, std::nullopt, 2.8813831},
      {"r = m", WithMaintenance(1.35), 1.35 * 0.6 / 0.604 - 1.35, std::nullopt, 77.530},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(StartNetRate(c.p), c.net, 1e-7) << c.name;
    const std::optional<double> doubling = DoublingTime(c.p);
    const std::optional<double> halving = HalvingTime(c.p);
    ASSERT_EQ(doubling.has_value(), c.doubling.has_value()) << c.name;
    ASSERT_EQ(halving.has_value(), c.halving.has_value()) << c.name;
    if (doubling) {
      EXPECT_NEAR(*doubling, *c.doubling, 1e-6) << c.name;
    }
    if (halving) {
      EXPECT_NEAR(*halving, *c.halving, 1e-3) << c.name;
    }
  }
  GrowthParameters balanced = kDesignedCulture;
  balanced.m = 1.35 * 0.6 / (0.004 + 0.6);
  EXPECT_FALSE(DoublingTime(balanced).has_value());
  EXPECT_FALSE(HalvingTime(balanced).has_value());
}

// The phase read at a time: the lag by its setting, stationary within 5 % of
// the start's net rate. For Zymomonas without maintenance that is where
// μ(S) = 0.05 · 0.5454545, at S = a·μ / (r − μ) = 0.0140187 g/l.
TEST(PhaseAt, NamesLagGrowthStationaryAndDecline) {
  const struct {
    const char* name;
    GrowthParameters p;
    double S, t, lag;
    GrowthPhase phase;
  } cases[] = {
      {"within the lag, nutrient untouched", Zymomonas(0.0), 0.6, 0.68, 2.0, GrowthPhase::kLag},
      {"the lag's last minute", Zymomonas(0.0), 0.6, 1.99, 2.0, GrowthPhase::kLag},
      {"the lag's end", Zymomonas(0.0), 0.6, 2.0, 2.0, GrowthPhase::kGrowth},
      {"no lag", Zymomonas(0.0), 0.6, 0.68, 0.0, GrowthPhase::kGrowth},
      {"above the stationary nutrient", Zymomonas(0.0), 0.0141, 9.0, 2.0, GrowthPhase::kGrowth},
      {"below the stationary nutrient", Zymomonas(0.0), 0.0139, 9.0, 2.0, GrowthPhase::kStationary},
      {"the plateau", Zymomonas(0.0), 1e-6, 17.0, 2.0, GrowthPhase::kStationary},
      {"used up, no maintenance", WithMaintenance(0.0), 0.0, 30.0, 0.0, GrowthPhase::kStationary},
      {"used up, maintenance", kDesignedCulture, 0.0, 30.0, 0.0, GrowthPhase::kDecline},
      {"start of the defaults", kDesignedCulture, 0.6, 0.0, 0.0, GrowthPhase::kGrowth},
      // S* = 0.000909 g/l; within 5 % of 1.09 either way around it.
      {"at the break-even nutrient", kDesignedCulture, 0.004 * 0.25 / 1.1, 10.0, 0.0,
       GrowthPhase::kStationary},
      {"a slow death is stationary", WithMaintenance(0.05), 0.0, 30.0, 0.0,
       GrowthPhase::kStationary},
      {"never grows", kLactobacillus, 0.6, 1.0, 0.0, GrowthPhase::kDecline},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PhaseAt(c.p, c.S, c.t, c.lag), c.phase) << c.name;
  }
  EXPECT_EQ(SpecificGrowthRate(kDesignedCulture, 0.004), 1.35 / 2);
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
// 60·ln(1 + (μ − m) / 60): 0.9 % below μ − m at 1.1 per hour, 1.1 % at 1.35;
// over the phase the net rate falls by up to 2 %. So the slope read lies
// within 1 % (slow cultures) to 2.5 % (the defaults) below μ(S0) − m.
TEST(ExponentialPhase, IsAStraightLineOfTheStartSlopeOnTheLogAxis) {
  const struct {
    const char* name;
    GrowthParameters p;
    double net;        // μ(S0) − m, worked out by hand
    double tolerance;  // share of it
  } cases[] = {
      {"ML30 on glucose", MlThirtyOnGlucose(), 0.5499533, 0.015},
      {"ML30 on glucose, m = 0", MlThirtyWithoutMaintenance(), 0.7999533, 0.015},
      {"defaults", kDesignedCulture, 1.0910596, 0.025},
      {"defaults, m = 0", WithMaintenance(0.0), 1.3410596, 0.025},
      {"Zymomonas, m = 0", Zymomonas(0.0), 0.5454545, 0.015},
  };
  for (const auto& c : cases) {
    const PlannedRun run = PlanGrowthRun(c.p, SeriesMode::kRun);
    const std::optional<IndexRange> phase = ExponentialPhase(run, c.p);
    ASSERT_TRUE(phase.has_value()) << c.name;
    EXPECT_EQ(phase->first, 0u) << c.name;
    EXPECT_GE(NetGrowthRate(c.p, run.nutrient[phase->last]), 0.98 * c.net) << c.name;
    EXPECT_LT(NetGrowthRate(c.p, run.nutrient[phase->last + 1]), 0.98 * c.net) << c.name;
    EXPECT_GT(run.time[phase->last], 1.0) << c.name;
    const double slope = SlopeOnTheLogAxis(run, *phase);
    EXPECT_NEAR(slope, c.net, c.tolerance * c.net) << c.name;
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
      ExponentialPhase(PlanGrowthRun(kDesignedCulture, SeriesMode::kRun), kDesignedCulture);
  const std::optional<IndexRange> lagged = ExponentialPhase(
      PlanGrowthRun(kDesignedCulture, SeriesMode::kRun, RunOptions{2.0, std::nullopt}),
      kDesignedCulture);
  ASSERT_TRUE(designed.has_value());
  ASSERT_TRUE(lagged.has_value());
  EXPECT_EQ(lagged->first, 120u);
  EXPECT_EQ(lagged->last, designed->last + 120u);
}

TEST(ExponentialPhase, IsNoneWhenTheCultureCannotGrow) {
  EXPECT_FALSE(ExponentialPhase(PlanGrowthRun(kLactobacillus, SeriesMode::kRun), kLactobacillus)
                   .has_value());
  const PlannedRun run = PlanGrowthRun(kDesignedCulture, SeriesMode::kRun);
  EXPECT_FALSE(ExponentialPhase(run, WithMaintenance(1.35)).has_value());
}

TEST(PeakIndex, FindsTheFirstLargestBiomass) {
  PlannedRun run;
  run.bacteria = {0.1, 0.3, 0.5, 0.5, 0.2};
  EXPECT_EQ(PeakIndex(run), 2u);
  const PlannedRun planned = PlanGrowthRun(kDesignedCulture, SeriesMode::kRun);
  EXPECT_EQ(planned.bacteria[PeakIndex(planned)], 0.11620516013425117);
}

// Without maintenance N + γ·S stays N0 + γ·S0 = C, and the model integrates
// to r·t = (1 + q)·ln(N / N0) + q·ln(S0 / S) with q = a·γ / C. At N = 0.99·C
// (S = 0.01·C / γ = 0.0062 g/l) that gives, worked out by hand, 2.574 h for
// the defaults and 9.873 h for Zymomonas. The one-minute series comes within a
// few minutes of that; Zymomonas creeps on to its largest biomass until 19 h.
TEST(LevelledOffIndex, IsWhereTheBiomassComesWithinOnePercentOfItsEnd) {
  const struct {
    const char* name;
    GrowthParameters p;
    double time;  // hours
  } cases[] = {
      {"defaults, m = 0", WithMaintenance(0.0), 2.574},
      {"Zymomonas, m = 0", Zymomonas(0.0), 9.873},
  };
  for (const auto& c : cases) {
    const PlannedRun run = PlanGrowthRun(c.p, SeriesMode::kRun);
    const std::optional<size_t> index = LevelledOffIndex(run, c.p);
    ASSERT_TRUE(index.has_value()) << c.name;
    EXPECT_NEAR(run.time[*index], c.time, 0.1) << c.name;
    EXPECT_EQ(BiomassMarkIndex(run, c.p), *index) << c.name;
  }
  const PlannedRun zymomonas = PlanGrowthRun(Zymomonas(0.0), SeriesMode::kRun);
  EXPECT_GT(zymomonas.time[PeakIndex(zymomonas)], 15.0);
  const PlannedRun withMaintenance = PlanGrowthRun(kDesignedCulture, SeriesMode::kRun);
  EXPECT_FALSE(LevelledOffIndex(withMaintenance, kDesignedCulture).has_value());
  EXPECT_EQ(BiomassMarkIndex(withMaintenance, kDesignedCulture), PeakIndex(withMaintenance));
}

}  // namespace
}  // namespace kelvox
