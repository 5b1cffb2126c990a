/*
 * Checks the path from a planned run to the words shown for its plot: a time is turned into the
 * nearest stored point with its rates and phase, and that reading into text with units. The caller
 * passes the separators, so the same numbers are tried with a point and with a comma. Further
 * tests pin which differences from the current run go into a kept run's name and which runs are
 * dropped. The last one fits titles into a box with a made-up font.
 */
#include "graph/plot/value_reading.h"

#include <gtest/gtest.h>

#include "graph/plot/kept_runs.h"
#include "graph/plot/title_lines.h"
#include "tests/core/cultures.h"

namespace kelvox {
namespace {

const NumberSeparators kPoint{".", ","};
const NumberSeparators kComma{",", "."};

TEST(ReadingAt, ReadsTheNearestSeriesPoint) {
  // The run stores 60 steps an hour, so hour 20.5 is index 1230. A time of 1.0 + 0.4 / 60 lies at
  // step 60.4 and reads 60, while 0.6 reads 61. Times off the ends take the end points: 50 h gives
  // 2580, the step of hour 43, and -3 h gives 0.
  const PlannedRun run = PlanGrowthRun(kDesignedCulture, SeriesMode::kRun);
  const struct {
    double time;
    size_t index;
  } cases[] = {
      {0.0, 0},     {1.0, 60},    {1.0 + 0.4 / 60, 60}, {1.0 + 0.6 / 60, 61},
      {20.5, 1230}, {43.0, 2580}, {50.0, 2580},         {-3.0, 0},
  };
  for (const auto& c : cases) {
    const ValueReading reading = ReadingAt(run, kDesignedCulture, 0.0, c.time);
    EXPECT_EQ(reading.t, run.time[c.index]) << c.time;
    EXPECT_EQ(reading.N, run.bacteria[c.index]) << c.time;
    EXPECT_EQ(reading.S, run.nutrient[c.index]) << c.time;
    // The rates follow from the stored S, not from the time asked for. They are compared for exact
    // equality, so another order of operations in ReadingAt could fail here by the last bit.
    const double S = run.nutrient[c.index];
    EXPECT_EQ(reading.mu, 1.35 * S / (0.004 + S)) << c.time;
    EXPECT_EQ(reading.net, 1.35 * S / (0.004 + S) - 0.25) << c.time;
  }
  EXPECT_EQ(ReadingAt(run, kDesignedCulture, 0.0, 1.0).phase, GrowthPhase::kGrowth);
  EXPECT_EQ(ReadingAt(run, kDesignedCulture, 0.0, 30.0).phase, GrowthPhase::kDecline);
}

// Zymomonas mobilis without maintenance after a lag of 2 h: N stays at N0
// until 2 h; the growth slows as S falls towards a = 0.5 g/l and comes to
// 5 % of its start rate near S = 0.014 g/l, about 9 h; at 17 h it has long
// levelled off.
TEST(ReadingAt, NamesThePhaseOfTheTimeRead) {
  const GrowthParameters zymomonas{0.0046, 0.6, 1.0, 0.5, 0.23, 0.0};
  const PlannedRun run = PlanGrowthRun(zymomonas, SeriesMode::kRun, RunOptions{2.0, std::nullopt});
  const struct {
    double time;
    GrowthPhase phase;
  } cases[] = {
      {0.68, GrowthPhase::kLag},   {1.9, GrowthPhase::kLag},          {2.5, GrowthPhase::kGrowth},
      {6.0, GrowthPhase::kGrowth}, {17.0, GrowthPhase::kStationary},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadingAt(run, zymomonas, 2.0, c.time).phase, c.phase) << c.time;
  }
  // The phase follows the lag passed to ReadingAt, not the one the run was planned with: at 0.68 h
  // the same run reads as growth once the lag is 0.
  EXPECT_EQ(ReadingAt(run, zymomonas, 0.0, 0.68).phase, GrowthPhase::kGrowth);
  EXPECT_EQ(PhaseName(GrowthPhase::kLag), "lag");
}

TEST(ReadingText, NamesEveryQuantityWithItsUnit) {
  const ValueReading reading{12.3456, 0.052345, 0.00031, 1.0456, 0.7956, GrowthPhase::kGrowth};
  EXPECT_EQ(ReadingText(reading, kPoint),
            "t = 12.35 h\nN = 0.05235 g/l\nS = 0.0003100 g/l\nμ(S) = 1.046 per h\n"
            "μ(S) − m = 0.7956 per h\nphase: growth");
  // Zero is written as a bare 0, while 5.2e-6 stays in plain decimals and keeps four digits.
  const ValueReading hungry{40.0, 5.2e-6, 0.0, 0.0, -0.25, GrowthPhase::kDecline};
  EXPECT_EQ(ReadingText(hungry, kComma),
            "t = 40,00 h\nN = 0,000005200 g/l\nS = 0 g/l\nμ(S) = 0 per h\n"
            "μ(S) − m = -0,2500 per h\nphase: decline");
}

// Digits before the point are not rounded away, so 17142.86 gives five of them. Small values stay
// in plain decimals down to 1.234e-9 here, and 2.5e-10 already takes an exponent. Rounding can
// move the exponent: 9.99951e-13 would be 10.00E-13 with four digits and is written 1.000E-12.
TEST(SignificantText, KeepsFourDigitsAtAnyMagnitude) {
  EXPECT_EQ(SignificantText(125.84, 4, kPoint), "125.8");
  EXPECT_EQ(SignificantText(17142.86, 4, kPoint), "17143");
  EXPECT_EQ(SignificantText(0.0046, 4, kPoint), "0.004600");
  EXPECT_EQ(SignificantText(0.000000001234, 4, kPoint), "0.000000001234");
  EXPECT_EQ(SignificantText(1e-15, 4, kPoint), "1.000E-15");
  EXPECT_EQ(SignificantText(-2.5e-10, 4, kComma), "-2,500E-10");
  EXPECT_EQ(SignificantText(9.99951e-13, 4, kPoint), "1.000E-12");
  // The smallest values a double has, below the normal range.
  EXPECT_EQ(SignificantText(1e-320, 4, kComma), "1,000E-320");
  EXPECT_EQ(SignificantText(4.9406564584124654e-324, 4, kPoint), "4.941E-324");
}

// The read-out under the pointer shows a tiny biomass with its digits.
TEST(ReadingText, TinyBiomassKeepsItsDigits) {
  const ValueReading reading{0.0, 1e-300, 0.6, 1.35, 1.1, GrowthPhase::kGrowth};
  EXPECT_NE(ReadingText(reading, kPoint).find("\nN = 1.000E-300 g/l\n"), std::string::npos);
}

TEST(KeptRunName, NamesTheOrganismAndWhatDiffers) {
  GrowthParameters noMaintenance = kDesignedCulture;
  noMaintenance.m = 0.0;
  GrowthParameters other = kDesignedCulture;
  other.r = 0.8;
  other.a = 0.000035;
  const GrowthParameters everything{0.01, 1.5, 0.5, 0.25, 0.5, 0.1};
  const GrowthParameters zymomonas{0.0046, 0.6, 1.0, 0.5, 0.23, 0.0};
  const RunOptions none;
  const RunOptions lagOfTwo{2.0, std::nullopt};
  const RunOptions endAtTwenty{0.0, 20};
  const KeptRun current{kDesignedCulture, {}, "Escherichia coli", none};
  const KeptRun zymomonasNow{zymomonas, {}, "Zymomonas mobilis", none};
  const KeptRun zymomonasLagged{zymomonas, {}, "Zymomonas mobilis", lagOfTwo};
  // The name lists only what differs from the current run, with the parameters in the order N0,
  // S0, r, a, γ, m. A setting that only the current run has is named as missing, as in "no lag".
  const struct {
    const char* name;
    KeptRun kept;
    // Some cases bind this to a braced temporary, which aggregate initialisation with braces keeps
    // alive as long as the array.
    const KeptRun& current;
    NumberSeparators separators;
    const char* text;
  } cases[] = {
      {"maintenance", {noMaintenance, {}, "Escherichia coli", none}, current, kPoint,
       "Escherichia coli, m = 0"},
      {"sample", {other, {}, "Escherichia coli ML30", none}, current, kPoint,
       "Escherichia coli ML30, r = 0.8, a = 0.000035"},
      {"decimal comma", {other, {}, "E. coli", none}, current, kComma,
       "E. coli, r = 0,8, a = 0,000035"},
      {"everything", {everything, {}, "Bacillus", endAtTwenty}, current, kPoint,
       "Bacillus, N0 = 0.01, S0 = 1.5, r = 0.5, a = 0.25, γ = 0.5, m = 0.1, ends at 20 h"},
      {"a lag", zymomonasLagged, zymomonasNow, kComma, "Zymomonas mobilis, lag 2 h"},
      {"without the current lag", zymomonasNow, zymomonasLagged, kPoint,
       "Zymomonas mobilis, no lag"},
      {"without the current end", {kDesignedCulture, {}, "Escherichia coli", none},
       {kDesignedCulture, {}, "Escherichia coli", endAtTwenty}, kPoint,
       "Escherichia coli, no end hour"},
      {"nothing differs", {kDesignedCulture, {}, "Escherichia coli", none}, current, kPoint,
       "Escherichia coli"},
      {"nothing and no name", {kDesignedCulture, {}, "", none}, current, kPoint, "same parameters"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeptRunName(c.kept, c.current, c.separators), c.text) << c.name;
  }
}

TEST(KeepRun, KeepsTheFiveNewest) {
  std::vector<KeptRun> kept;
  for (int i = 1; i <= 7; ++i) {
    GrowthParameters p = kDesignedCulture;
    // The maintenance serves as a serial number: after seven runs, 1 and 2 are gone and 3 to 7
    // remain, oldest first.
    p.m = i;
    KeepRun(kept, {p, {}, "", {}});
  }
  ASSERT_EQ(kept.size(), kMostKeptRuns);
  EXPECT_EQ(kept.front().parameters.m, 3.0);
  EXPECT_EQ(kept.back().parameters.m, 7.0);
}

// A font in which every character is half the pixel size wide.
const TextMetrics kHalfWidth{[](const std::string& text, int32_t size) {
                               return static_cast<int32_t>(text.size()) * size / 2;
                             },
                             [](int32_t size) { return size + 4; }};

TEST(FitTitle, ShrinksThenWrapsButNeverCuts) {
  const struct {
    const char* name;
    std::string title;
    int32_t width, height;
    FittedTitle fitted;
  } cases[] = {
      {"fits at the designed size",
       "Growth of E. coli on glucose.",
       574,
       21,
       {17, {"Growth of E. coli on glucose."}}},
      {"shrunk a little", std::string(70, 'x'), 574, 21, {16, {std::string(70, 'x')}}},
      {"wrapped on two lines",
       "Growth of activated-sludge heterotrophs on biodegradable COD at 20 C.",
       300,
       44,
       {15, {"Growth of activated-sludge heterotrophs", "on biodegradable COD at 20 C."}}},
      {"wrapped at the smallest size",
       "aaaa bbbb cccc dddd eeee ffff",
       60,
       21,
       {11, {"aaaa bbbb", "cccc dddd", "eeee ffff"}}},
  };
  for (const auto& c : cases) {
    // Sizes range from 17 down to 11. The 70 characters need 70 * 17 / 2 = 595 and fit into 574
    // only at 16, with 560. The longer wrapped line has 39 characters and needs 312 at 16 but 292
    // at 15, within 300. At 11 the three lines take 3 * 15 = 45 of a height of 21: the smallest
    // size keeps the whole text even when it is too high.
    const FittedTitle fitted = FitTitle(c.title, c.width, c.height, 17, 11, kHalfWidth);
    EXPECT_EQ(fitted.pixelSize, c.fitted.pixelSize) << c.name;
    EXPECT_EQ(fitted.lines, c.fitted.lines) << c.name;
  }
}

}  // namespace
}  // namespace kelvox
