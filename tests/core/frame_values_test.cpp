#include "app/rules/frame_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/planned_run.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

constexpr int32_t kPictures = 600;

// ---- Pictures for the largest biomass ----------------------------------------

struct ImagesMaxCase {
  const char* name;
  double first, largest;
  int32_t imagesMax;
};

void PrintTo(const ImagesMaxCase& c, std::ostream* out) {
  *out << c.name << ": " << c.first << " of " << c.largest << " -> " << c.imagesMax;
}

class ImagesMaxRows : public testing::TestWithParam<ImagesMaxCase> {};

TEST_P(ImagesMaxRows, HeldTo400To600) {
  const ImagesMaxCase& c = GetParam();
  EXPECT_EQ(ImagesMax(c.first, c.largest), c.imagesMax);
}

INSTANTIATE_TEST_SUITE_P(
    GrowthRatios, ImagesMaxRows,
    testing::Values(ImagesMaxCase{"NoGrowth", 1.0, 1.0, 400},
                    ImagesMaxCase{"Ratio10", 1.0, 10.0, 400},
                    ImagesMaxCase{"Ratio16Exactly400", 1.0, 16.0, 400},
                    ImagesMaxCase{"Ratio20", 1.0, 20.0, 500},
                    ImagesMaxCase{"Ratio24Exactly600", 1.0, 24.0, 600},
                    ImagesMaxCase{"Ratio30", 1.0, 30.0, 600},
                    ImagesMaxCase{"RatioBeyond64Bits", 1e-300, 1.0, 600},
                    ImagesMaxCase{"DefaultRun", 0.0046, 0.11577466039193525, 600},
                    // 24.5 pictures a frame: 25 / share = 612.2..., held to 600.
                    ImagesMaxCase{"JustAbove600", 1.0, 24.49, 600},
                    // A share whose 25 / share would overflow: N0 = 1e-310,
                    // r = 100, m = 0 plans to 0.138 g/l.
                    ImagesMaxCase{"ShareNearZero", 9.9999999999999694e-311, 0.138, 600},
                    // The smallest double over 10 underflows to a share of 0.
                    ImagesMaxCase{"ShareUnderflowsToZero", 4.9406564584124654e-324, 10.0, 600}),
    RowName<ImagesMaxCase>);

// ---- Pictures of one frame -----------------------------------------------------

struct PictureTargetCase {
  const char* name;
  int32_t imagesMax;
  double biomass, largest;
  int32_t target;
};

void PrintTo(const PictureTargetCase& c, std::ostream* out) {
  *out << c.name << ": " << c.imagesMax << " x " << c.biomass << " / " << c.largest << " -> "
       << c.target;
}

class PictureTargetRows : public testing::TestWithParam<PictureTargetCase> {};

TEST_P(PictureTargetRows, RoundedHalfToEvenAndHeldToThePictures) {
  const PictureTargetCase& c = GetParam();
  EXPECT_EQ(PictureTarget(c.imagesMax, c.biomass, c.largest, kPictures), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PictureTargetRows,
    testing::Values(
        PictureTargetCase{"FirstFrameOfTheDefaultRun", 600, 0.0046, 0.11577466039193525, 24},
        PictureTargetCase{"AtTheLargestBiomass", 600, 2.0, 2.0, 600},
        PictureTargetCase{"AboveItHeldTo600", 600, 1.0034, 1.0, 600},
        PictureTargetCase{"HalfToEvenDown", 512, 49.0, 1024.0, 24},
        PictureTargetCase{"HalfToEvenUp", 512, 51.0, 1024.0, 26},
        PictureTargetCase{"NoBiomass", 400, 0.0, 1.0, 0},
        // N0 = 1e-320, S0 = 100000, r = 1000, a = 0.004, gamma = 1, m = 0.25:
        // the plan ends after one second, the series grows far beyond it.
        PictureTargetCase{"SeriesFarAboveAPlanOfOneSecond", 400, 6.6546635824240072e-246,
                          1.2776537601454636e-320, 600},
        // r = 1e20, m = 0: the one-minute series overshoots to 7.6e15 g/l.
        PictureTargetCase{"SeriesOvershootBeyond64Bits", 600, 7615894039735099.0, 0.1426, 600}),
    RowName<PictureTargetCase>);

// Every frame of the runs that used to fail at a tick: the pictures for the
// largest biomass and for each frame are counted without an error.
struct ExtremeRunCase {
  const char* name;
  GrowthParameters parameters;
  int32_t imagesMax;
};

void PrintTo(const ExtremeRunCase& c, std::ostream* out) { *out << c.name; }

class ExtremeRuns : public testing::TestWithParam<ExtremeRunCase> {};

TEST_P(ExtremeRuns, EveryFrameCountsItsPictures) {
  const ExtremeRunCase& c = GetParam();
  const PlannedRun run = PlanGrowthRun(c.parameters, SeriesMode::kRun);
  const int32_t imagesMax = ImagesMax(run.bacteria[0], run.maxBiomass);
  EXPECT_EQ(imagesMax, c.imagesMax);
  int32_t most = 0;
  for (int32_t step = 0; step <= run.steps; step += run.steps / run.hours) {
    const int32_t target = PictureTarget(imagesMax, run.bacteria[step], run.maxBiomass, kPictures);
    EXPECT_GE(target, 0) << "step " << step;
    EXPECT_LE(target, kPictures) << "step " << step;
    most = std::max(most, target);
  }
  // Each of these series rises far above its plan's largest biomass.
  EXPECT_EQ(most, kPictures);
}

INSTANTIATE_TEST_SUITE_P(
    FromTheMainWindow, ExtremeRuns,
    testing::Values(
        ExtremeRunCase{"TinyBiomassHugeNutrient", {1e-320, 100000, 1000, 0.004, 1, 0.25}, 400},
        ExtremeRunCase{"TinyBiomassNoMaintenance", {1e-310, 0.6, 100, 0.004, 0.23, 0}, 600},
        ExtremeRunCase{"HugeGrowthRate", {0.0046, 0.6, 1e20, 0.004, 0.23, 0}, 600}),
    RowName<ExtremeRunCase>);

// ---- Nutrient bar ----------------------------------------------------------------

struct BarCase {
  const char* name;
  double nutrient, first;
  int32_t width;
};

void PrintTo(const BarCase& c, std::ostream* out) {
  *out << c.name << ": " << c.nutrient << " of " << c.first << " -> " << c.width;
}

class NutrientBarRows : public testing::TestWithParam<BarCase> {};

TEST_P(NutrientBarRows, QuotientFirstThenHalfToEven) {
  const BarCase& c = GetParam();
  EXPECT_EQ(NutrientBarWidth(c.nutrient, c.first), c.width);
}

INSTANTIATE_TEST_SUITE_P(Widths, NutrientBarRows,
                         testing::Values(BarCase{"Full", 0.6, 0.6, 1150},
                                         BarCase{"Empty", 0.0, 0.6, 0},
                                         BarCase{"AQuarter287Point5ToEven", 1.0, 4.0, 288},
                                         BarCase{"ThreeQuarters862Point5ToEven", 3.0, 4.0, 862},
                                         // (7 / 100) * 1150 is just above 80.5; 7 * 1150 / 100
                                         // would be 80.5 itself.
                                         BarCase{"TheQuotientFirst", 7.0, 100.0, 81}),
                         RowName<BarCase>);

// ---- Change of the biomass and its trend -------------------------------------------

struct ChangeCase {
  const char* name;
  int32_t step;
  double change;
  BiomassTrend trend;
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
  *out << c.name << ": step " << c.step << " -> " << c.change;
}

class BiomassChangeRows : public testing::TestWithParam<ChangeCase> {};

TEST_P(BiomassChangeRows, OverTheLastModelStep) {
  const ChangeCase& c = GetParam();
  // Steps of one series hour: 60 model steps.
  std::vector<double> biomass(241, 1.0);
  biomass[59] = 2.0;
  biomass[60] = 2.5;
  biomass[119] = 3.0;
  biomass[120] = 2.75;
  biomass[239] = 1.0;
  biomass[240] = 0.0;
  const double change = BiomassChange(biomass, c.step, 240);
  EXPECT_EQ(change, c.change);
  EXPECT_EQ(BiomassChangeTrend(change), c.trend);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, BiomassChangeRows,
    testing::Values(ChangeCase{"GrowthOverTheLastModelStep", 60, 0.5, BiomassTrend::kGrowth},
                    ChangeCase{"Decline", 120, -0.25, BiomassTrend::kDecline},
                    ChangeCase{"NoChange", 180, 0.0, BiomassTrend::kSteady},
                    ChangeCase{"TheLastStepShowsNone", 240, 0.0, BiomassTrend::kSteady}),
    RowName<ChangeCase>);

TEST(BiomassChangeTrend, TakesTheSignOfTinyChanges) {
  EXPECT_EQ(BiomassChangeTrend(-1e-300), BiomassTrend::kDecline);
  EXPECT_EQ(BiomassChangeTrend(std::numeric_limits<double>::denorm_min()), BiomassTrend::kGrowth);
  EXPECT_EQ(BiomassChangeTrend(-0.0), BiomassTrend::kSteady);
}

// ---- Simulated time ------------------------------------------------------------------

TEST(SimulatedHours, OfASeriesStep) {
  EXPECT_EQ(SimulatedHours(60, 2580, 43), 1.0);
  EXPECT_EQ(SimulatedHours(2580, 2580, 43), 43.0);
  EXPECT_EQ(SimulatedHours(180, 180, 3), 3.0);
}

// After a tick has shown the frame of hour k, the next step is that of hour
// k + 1: a 43-hour run has 60 steps an hour.
TEST(ShownHour, IsTheFrameBeforeTheNextStep) {
  struct Case {
    int32_t nextStep, steps, hours, shown;
  };
  for (const Case& c : {Case{0, 2580, 43, 0}, Case{60, 2580, 43, 0}, Case{120, 2580, 43, 1},
                        Case{2580, 2580, 43, 42}, Case{2640, 2580, 43, 43},
                        Case{360, 180, 3, 5}, Case{60, 0, 0, 0}}) {
    EXPECT_EQ(ShownHour(c.nextStep, c.steps, c.hours), c.shown)
        << c.nextStep << " of " << c.steps << " in " << c.hours << " h";
  }
}

// ---- Picture places ---------------------------------------------------------------------

// With n = 1.5 * 2^30, a plain remainder of the 32-bit draw would give the
// lowest 2^30 values three draws each and the others two: 3/4 of the results
// below 2^30 instead of 2/3. Rejection keeps the 2/3.
TEST(UniformBelow, HasNoRemainderBias) {
  std::mt19937 generator(kPicturePlaceSeed);
  EXPECT_EQ(UniformBelow(generator, 1), 0);
  EXPECT_EQ(UniformBelow(generator, 0), 0);
  EXPECT_EQ(UniformBelow(generator, -5), 0);
  constexpr int32_t kBound = 1610612736;
  constexpr int32_t kLowest = 1073741824;
  constexpr int kDraws = 20000;
  int low = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int32_t value = UniformBelow(generator, kBound);
    ASSERT_TRUE(value >= 0 && value < kBound) << value;
    low += value < kLowest;
  }
  // 2/3 within about six standard deviations (0.0033 each); 3/4 lies far outside.
  EXPECT_NEAR(static_cast<double>(low) / kDraws, 2.0 / 3.0, 0.02);
}

// With the same bound for both coordinates, the top of a place is drawn from
// the draw that a generator one draw further on gives to its left.
TEST(NextPicturePlace, DrawsLeftBeforeTop) {
  for (int skipped = 0; skipped < 100; ++skipped) {
    std::mt19937 first(kPicturePlaceSeed);
    first.discard(skipped);
    std::mt19937 second(kPicturePlaceSeed);
    second.discard(skipped + 1);
    // A culture of 1040 x 1050 leaves 1000 places each way.
    const PicturePlace place = NextPicturePlace(first, 1040, 1050);
    const PicturePlace next = NextPicturePlace(second, 1040, 1050);
    EXPECT_EQ(place.top - 80, next.left - 20) << skipped;
  }
}

// Every place of the designed culture area lies inside it, and the places
// reach its four edges.
TEST(NextPicturePlace, SpansTheCultureArea) {
  std::mt19937 places(kPicturePlaceSeed);
  int lowestLeft = 10000, highestLeft = 0, lowestTop = 10000, highestTop = 0;
  for (int i = 0; i < 20000; ++i) {
    const PicturePlace place = NextPicturePlace(places, 1250, 637);
    lowestLeft = std::min(lowestLeft, place.left);
    highestLeft = std::max(highestLeft, place.left);
    lowestTop = std::min(lowestTop, place.top);
    highestTop = std::max(highestTop, place.top);
  }
  EXPECT_EQ(lowestLeft, 20);
  EXPECT_EQ(highestLeft, 1229);
  EXPECT_EQ(lowestTop, 80);
  EXPECT_EQ(highestTop, 666);
}

}  // namespace
}  // namespace kelvox
