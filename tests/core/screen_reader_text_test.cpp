/*
 * Checks the sentences that put a culture, a run and its graph into words, and the two
 * calculations beside them: the nutrient bar's width as a percentage and the summary of a planned
 * run. The text tests write a summary out as {largest biomass, its hour, hour the nutrient runs
 * out}, the last of which may be missing. The separators are shared state, so a test whose text
 * formats decimals calls SetCurrentSeparators first and does not depend on the order of the tests.
 */
#include "app/rules/screen_reader_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/run_summary.h"
#include "params/rules/separators.h"

namespace kelvox {
namespace {

TEST(CultureDescription, CountsAndNutrient) {
  struct Case {
    int32_t shown, percent;
    const char* text;
  };
  // The count picks the wording: 0 is spoken as "no" with the plural, 1 takes the singular
  // "bacterium".
  for (const Case& c : {Case{24, 100, "24 bacteria shown, nutrient 100 % left"},
                        Case{1, 37, "1 bacterium shown, nutrient 37 % left"},
                        Case{0, 0, "no bacteria shown, nutrient 0 % left"},
                        Case{600, 2, "600 bacteria shown, nutrient 2 % left"}}) {
    EXPECT_EQ(CultureDescription(c.shown, c.percent), c.text);
  }
}

TEST(NutrientPercent, RoundsHalfToEven) {
  // Exact halves show the rounding: 1 of 200 is 0.5 % and gives 0, 3 of 200 is 1.5 % and gives 2.
  // Half up would turn the first into 1. A full width of 0 gives 0 rather than a division by zero.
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
  // The limit is taken from the run's own first nutrient value, 20. The rise back to 0.3 in the
  // last hour does not undo hour 3, the first one below 0.2.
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
  // Two times and two biomass values now face one nutrient value. Series of unequal length are
  // summarised like an empty run, with a peak of 0 instead of the 2 found above.
  run.nutrient.pop_back();
  const RunSummary uneven = SummariseRun(run);
  EXPECT_EQ(uneven.peakBiomass, 0);
  const RunSummary empty = SummariseRun(PlannedRun{});
  EXPECT_EQ(empty.peakBiomass, 0);
  EXPECT_FALSE(empty.nutrientRunOutHour.has_value());
}

TEST(GraphDescription, InTheUsersNotationAndTheUnitsShown) {
  SetCurrentSeparators({",", "."});
  // 9.25 is exact in binary, so 9,3 shows halves going away from zero; half to even would give
  // 9,2.
  EXPECT_EQ(GraphDescription({2.6134, 9.5, 9.25}, false),
            "Bacteria (red) peak at 2,61 in units of a·γ after 9,5 h; the nutrient (blue) runs out "
            "after 9,3 h.");
  EXPECT_EQ(GraphDescription({0.11634, 2.75, 3.0}, true),
            "Bacteria (red) peak at 0,116 g/l after 2,8 h; the nutrient (blue) runs out after "
            "3,0 h.");
  SetCurrentSeparators({".", ","});
  EXPECT_EQ(GraphDescription({150.0, 12.0, std::nullopt}, false),
            "Bacteria (red) peak at 150.00 in units of a·γ after 12.0 h; the nutrient (blue) does "
            "not run out.");
}

TEST(RunAnnouncements, SayTheHourOnce) {
  SetCurrentSeparators({",", "."});
  EXPECT_EQ(RunStartedText(43), "Run started, 43 hours");
  EXPECT_EQ(RunStartedText(1), "Run started, 1 hour");
  EXPECT_EQ(RunPausedText(14), "Paused at 14 h");
  EXPECT_EQ(RunResumedText(14), "Resumed at 14 h");
  EXPECT_EQ(RunStoppedText(0), "Stopped at 0 h");
  // The peak hour is rounded half away from zero, as the read-outs round.
  EXPECT_EQ(RunEndedText(43, {0.11534, 2.5, 3.0}),
            "Run ended at 43 h: largest biomass 0,115 g/l at 3 h");
}

TEST(ReadOutsText, ReadsWhatIsShown) {
  EXPECT_EQ(ReadOutsText({"14 h", "0.08000000 g/l", "0.00010000 g/l", "0.310000 g/l"}),
            "time 14 h, biomass 0.08000000 g/l, change 0.00010000 g/l, nutrient 0.310000 g/l");
  // The first frame shows neither the time nor a change.
  EXPECT_EQ(ReadOutsText({"", "0.00460000 g/l", "", "0.600000 g/l"}),
            "biomass 0.00460000 g/l, nutrient 0.600000 g/l");
  EXPECT_EQ(ReadOutsText({}), "No run shown yet");
}

TEST(SpokenNumberText, KeepsSignificantDigits) {
  SetCurrentSeparators({".", ","});
  struct Case {
    double x;
    int digits;
    const char* text;
  };
  // The digits asked for never cut the whole part: 98765.4 with 3 digits stays 98765, without a
  // group separator. Zeros are kept to fill the digits, as in 0.00460, but zero itself is a bare
  // 0.
  for (const Case& c : {Case{0.11534, 3, "0.115"}, Case{0.0046, 3, "0.00460"},
                        Case{126.31, 3, "126"}, Case{98765.4, 3, "98765"}, Case{1.0, 3, "1.00"},
                        Case{-0.25, 2, "-0.25"}, Case{0.0, 3, "0"}, Case{0.000001234, 3, "0.00000123"},
                        Case{1e-300, 3, "1E-300"}}) {
    EXPECT_EQ(SpokenNumberText(c.x, c.digits), c.text) << c.x;
  }
}

}  // namespace
}  // namespace kelvox
