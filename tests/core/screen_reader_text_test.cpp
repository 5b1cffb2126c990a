#include "params/screen_reader_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/run_summary.h"
#include "params/separators.h"

namespace kelvox {
namespace {

TEST(CultureDescription, CountsAndNutrient) {
  struct Case {
    int32_t shown, percent;
    const char* text;
  };
  for (const Case& c : {Case{24, 100, "24 bacteria shown, nutrient 100 % left"},
                        Case{1, 37, "1 bacterium shown, nutrient 37 % left"},
                        Case{0, 0, "no bacteria shown, nutrient 0 % left"},
                        Case{600, 2, "600 bacteria shown, nutrient 2 % left"}}) {
    EXPECT_EQ(CultureDescription(c.shown, c.percent), c.text);
  }
}

TEST(NutrientPercent, RoundsHalfToEven) {
  struct Case {
    int32_t width, full, percent;
  };
  // 1150 pixels is the full bar; 5.75 pixels make half a percent of it.
  for (const Case& c : {Case{1150, 1150, 100}, Case{0, 1150, 0}, Case{575, 1150, 50},
                        Case{6, 1150, 1}, Case{5, 1150, 0}, Case{1, 200, 0}, Case{3, 200, 2},
                        Case{7, 0, 0}}) {
    EXPECT_EQ(NutrientPercent(c.width, c.full), c.percent) << c.width << " of " << c.full;
  }
}

TEST(RunSummary, PeakAndRunOut) {
  PlannedRun run;
  run.time = {0, 1, 2, 3, 4, 5};
  run.bacteria = {1, 3, 7, 7, 6, 5};
  // 1 % of 20 is 0.2: 0.2 itself is not below it, 0.19 is.
  run.nutrient = {20, 12, 0.2, 0.19, 0.1, 0.3};
  const RunSummary summary = SummariseRun(run);
  EXPECT_EQ(summary.peakBiomass, 7);
  EXPECT_EQ(summary.peakHour, 2);  // the first time the peak is reached
  ASSERT_TRUE(summary.nutrientRunOutHour.has_value());
  EXPECT_EQ(*summary.nutrientRunOutHour, 3);
}

TEST(RunSummary, NutrientLeftAndEmptySeries) {
  PlannedRun run;
  run.time = {0, 1};
  run.bacteria = {2, 1};
  run.nutrient = {5, 4};
  const RunSummary left = SummariseRun(run);
  EXPECT_EQ(left.peakBiomass, 2);
  EXPECT_EQ(left.peakHour, 0);
  EXPECT_FALSE(left.nutrientRunOutHour.has_value());
  run.nutrient.pop_back();
  const RunSummary uneven = SummariseRun(run);
  EXPECT_EQ(uneven.peakBiomass, 0);
  const RunSummary empty = SummariseRun(PlannedRun{});
  EXPECT_EQ(empty.peakBiomass, 0);
  EXPECT_FALSE(empty.nutrientRunOutHour.has_value());
}

TEST(GraphDescription, InTheUsersNotation) {
  SetCurrentSeparators({",", "."});
  EXPECT_EQ(GraphDescription({2.6134, 9.5, 9.25}),
            "Bacteria (red) peak at 2,61 after 9,5 h; the nutrient (blue) runs out after 9,3 h.");
  SetCurrentSeparators({".", ","});
  EXPECT_EQ(GraphDescription({150.0, 12.0, std::nullopt}),
            "Bacteria (red) peak at 150.00 after 12.0 h; the nutrient (blue) does not run out.");
}

}  // namespace
}  // namespace kelvox
