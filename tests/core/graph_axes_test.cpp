/*
 * Checks how a graph axis gets its range, ticks and labels, and how values become pixels and back.
 * The early tests cover the pieces: a round step for a span, the ceiling at a multiple of it, the
 * tick values and their text. The later ones build whole axes from these ideas, linear or by
 * decades, and compare end values and labels. Label sizes come in through a callback, so a made-up
 * font with a fixed size decides how many labels fit and the results don't depend on real text
 * measurement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/plot/nice_ticks.h"
#include "graph/plot/value_axis.h"

namespace kelvox {
namespace {

const NumberSeparators kPoint{".", ","};
const NumberSeparators kComma{",", "."};

// A font of fixed pitch: every character `pitch` pixels wide.
LabelLength Pitch(int32_t pitch) {
  return [pitch](const std::string& text) {
    int32_t characters = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so "10⁻⁶" counts as 4
    // characters although it takes 8 bytes. Counting bytes would make power labels look twice as
    // wide.
    for (const char c : text) characters += (c & 0xC0) != 0x80;
    return characters * pitch;
  };
}

LabelLength LineHeight(int32_t height) {
  // The text doesn't matter here: labels stacked along a vertical axis crowd by their height,
  // whatever they say.
  return [height](const std::string&) { return height; };
}

std::vector<std::string> Labels(const ValueAxis& axis) {
  std::vector<std::string> labels;
  for (const AxisTick& tick : axis.ticks) labels.push_back(tick.label);
  return labels;
}

// The last field is the expected result, which is a step in the NiceStep test but a rounded-up
// value in the NiceCeiling test.
struct StepCase {
  double span;
  int maxIntervals;
  double step;
};

// The span divided by the intervals is a lower bound for the step: 155 / 10 = 15.5 goes up to 20,
// while 0.0002 / 4 = 0.00005 fits exactly and stays.
TEST(NiceStep, IsTheSmallestOneTwoFiveStepThatFits) {
  const StepCase cases[] = {
      {10.0, 5, 2.0},  {1.0, 10, 0.1}, {0.3, 3, 0.1},        {155.0, 10, 20.0},
      {43.0, 10, 5.0}, {7.0, 10, 1.0}, {0.0002, 4, 0.00005}, {17142.86, 10, 2000.0},
      {1.0, 1, 1.0},   {1.2, 1, 2.0},  {9.9, 1, 10.0},
  };
  for (const StepCase& c : cases) {
    EXPECT_DOUBLE_EQ(NiceStep(c.span, c.maxIntervals), c.step)
        << c.span << " in " << c.maxIntervals;
  }
}

TEST(NiceCeiling, IsTheFirstMultipleOfTheStepAtOrAboveTheValue) {
  const StepCase cases[] = {
      {155.0, 10, 160.0}, {0.1426, 5, 0.15}, {0.6, 6, 0.6}, {17142.86, 10, 18000.0}, {1.0, 1, 1.0},
  };
  for (const StepCase& c : cases) {
    EXPECT_DOUBLE_EQ(NiceCeiling(c.span, c.maxIntervals), c.step) << c.span;
  }
}

// The step, not the value, sets the decimals, so 6 * 0.1, which is slightly more than 0.6 as a
// double, still reads "0.6". Negative zero loses its sign, and thousands are not grouped.
TEST(TickText, ShowsTheDecimalsTheStepNeeds) {
  const struct {
    double value, step;
    NumberSeparators separators;
    const char* text;
  } cases[] = {
      {0.15, 0.05, kPoint, "0.15"},       {20.0, 5.0, kPoint, "20"},
      {0.3, 0.1, kComma, "0,3"},          {-0.0, 1.0, kPoint, "0"},
      {6 * 0.1, 0.1, kPoint, "0.6"},      {0.00015, 0.00005, kPoint, "0.00015"},
      {18000.0, 2000.0, kComma, "18000"},
  };
  for (const auto& c : cases) EXPECT_EQ(TickText(c.value, c.step, c.separators), c.text);
}

// Exponents -3 and 4 are the last ones written out; -4 and 5 already switch to powers.
TEST(DecadeText, IsPlainNearOneAndAPowerBeyond) {
  const struct {
    int exponent;
    NumberSeparators separators;
    const char* text;
  } cases[] = {
      {-6, kPoint, "10⁻⁶"}, {-4, kPoint, "10⁻⁴"}, {-3, kPoint, "0.001"}, {-1, kComma, "0,1"},
      {0, kPoint, "1"},     {4, kPoint, "10000"}, {5, kPoint, "10⁵"},    {12, kPoint, "10¹²"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecadeText(c.exponent, c.separators), c.text);
}

TEST(TicksOfStep, TakesBothEndsWhenTheyAreMultiples) {
  // Seven ticks run from 0 to 0.6 with both ends counted. An end of 0.65 adds none, and a start of
  // 0.05 moves the first tick to 0.1, leaving six.
  EXPECT_EQ(TicksOfStep(0.0, 0.6, 0.1).size(), 7u);
  EXPECT_EQ(TicksOfStep(0.0, 0.65, 0.1).size(), 7u);
  EXPECT_EQ(TicksOfStep(0.05, 0.6, 0.1).size(), 6u);
}

struct LinearCase {
  const char* name;
  double maximum;
  int32_t length;
  LabelLength labelLength;
  double high;
  std::vector<std::string> labels;
};

TEST(LinearAxisFromZero, EndsOnARoundValueWithLabelsThatFit) {
  const LinearCase cases[] = {
      {"normalised default biomass",
       155.0,
       500,
       LineHeight(15),
       160.0,
       {"0", "20", "40", "60", "80", "100", "120", "140", "160"}},
      {"biomass in g/l",
       0.1426,
       500,
       LineHeight(15),
       0.16,
       {"0.00", "0.02", "0.04", "0.06", "0.08", "0.10", "0.12", "0.14", "0.16"}},
      {"a large normalised axis",
       17142.86,
       500,
       LineHeight(15),
       18000.0,
       {"0", "2000", "4000", "6000", "8000", "10000", "12000", "14000", "16000", "18000"}},
      {"a short axis keeps a tick at each end", 0.6, 45, LineHeight(15), 1.0, {"0", "1"}},
      {"nothing to show",
       0.0,
       500,
       LineHeight(15),
       1.0,
       {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}},
  };
  for (const LinearCase& c : cases) {
    const ValueAxis axis = LinearAxisFromZero(c.maximum, c.length, c.labelLength, kPoint);
    EXPECT_FALSE(axis.logarithmic) << c.name;
    EXPECT_EQ(axis.low, 0.0) << c.name;
    EXPECT_DOUBLE_EQ(axis.high, c.high) << c.name;
    EXPECT_EQ(Labels(axis), c.labels) << c.name;
  }
}

// The high end stays at the given maximum, so the last tick may fall short of it. At 43 hours an
// hour takes about 23.5 pixels: two digits of 30 pixels need 60 plus the gap, too much for step 2
// (47 pixels) but not for step 5 (117).
TEST(LinearAxisToEnd, ThinsTheTicksUntilTheLabelsKeepApart) {
  const auto every = [](int step, int last) {
    std::vector<std::string> labels;
    for (int k = 0; k <= last; k += step) labels.push_back(std::to_string(k));
    return labels;
  };
  const LinearCase cases[] = {
      {"43 hours, narrow digits", 43.0, 1010, Pitch(7), 43.0, every(2, 42)},
      {"43 hours, wide digits", 43.0, 1010, Pitch(30), 43.0, every(5, 40)},
      {"43 hours, very wide digits", 43.0, 1010, Pitch(60), 43.0, every(10, 40)},
      {"8 hours in half hours",
       8.0,
       1010,
       Pitch(7),
       8.0,
       {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0",
        "6.5", "7.0", "7.5", "8.0"}},
      {"8 hours, wide digits", 8.0, 1010, Pitch(30), 8.0, every(1, 8)},
      {"700 hours", 700.0, 1010, Pitch(8), 700.0, every(50, 700)},
  };
  for (const LinearCase& c : cases) {
    const ValueAxis axis = LinearAxisToEnd(c.maximum, c.length, c.labelLength, kPoint);
    EXPECT_EQ(axis.high, c.high) << c.name;
    EXPECT_EQ(Labels(axis), c.labels) << c.name;
  }
}

TEST(LinearAxisToEnd, LabelsNeverOverlapOnAnyLength) {
  for (int32_t length = 60; length <= 1200; length += 37) {
    for (const double hours : {3.0, 8.0, 43.0, 250.0, 9999.0}) {
      const LabelLength width = Pitch(9);
      const ValueAxis axis = LinearAxisToEnd(hours, length, width, kPoint);
      std::vector<int32_t> centres, lengths;
      for (const AxisTick& tick : axis.ticks) {
        centres.push_back(AxisPixel(axis, tick.value, 0, length));
        lengths.push_back(width(tick.label));
      }
      // The spacing is checked from three ticks up; with fewer, only the tick at zero is required.
      if (axis.ticks.size() > 2) {
        EXPECT_TRUE(LabelsKeepApart(centres, lengths)) << length;
      }
      ASSERT_FALSE(axis.ticks.empty());
      EXPECT_EQ(axis.ticks.front().value, 0.0);
    }
  }
}

// 5.2e-6 goes down to 1e-6 and 0.1162 up to 1, which makes six decades and seven labels, within
// the limit of 8.
TEST(LogAxis, SpansWholeDecadesWithALabelOnEach) {
  const ValueAxis axis = LogAxis(5.2e-6, 0.1162, 8, 500, LineHeight(15), kPoint);
  EXPECT_TRUE(axis.logarithmic);
  EXPECT_DOUBLE_EQ(axis.low, 1e-6);
  EXPECT_DOUBLE_EQ(axis.high, 1.0);
  EXPECT_EQ(Labels(axis),
            (std::vector<std::string>{"10⁻⁶", "10⁻⁵", "10⁻⁴", "0.001", "0.01", "0.1", "1"}));
}

TEST(LogAxis, CutsTheLowestDecadesAndThinsCrowdedLabels) {
  // The limit counts down from the top: 8 decades below 100 end at 1e-6. A minimum of zero has no
  // logarithm, so the limit alone sets the low end there.
  const ValueAxis cut = LogAxis(1e-20, 100.0, 8, 500, LineHeight(15), kPoint);
  EXPECT_DOUBLE_EQ(cut.low, 1e-6);
  EXPECT_DOUBLE_EQ(cut.high, 100.0);
  const ValueAxis noMinimum = LogAxis(0.0, 0.5, 4, 500, LineHeight(15), kPoint);
  EXPECT_DOUBLE_EQ(noMinimum.low, 1e-4);
  const ValueAxis flat = LogAxis(0.2, 0.2, 8, 500, LineHeight(15), kPoint);
  EXPECT_DOUBLE_EQ(flat.low, 0.1);
  EXPECT_DOUBLE_EQ(flat.high, 1.0);
  // 8 decades on 100 pixels: 12.5 pixels a decade, too close for 15-pixel labels.
  const ValueAxis crowded = LogAxis(1e-6, 100.0, 8, 100, LineHeight(15), kPoint);
  // Labelling every second decade leaves 25 pixels between labels, enough for 15 and the gap.
  EXPECT_EQ(Labels(crowded), (std::vector<std::string>{"10⁻⁶", "10⁻⁴", "0.01", "1", "100"}));
}

// The pixel arguments belong to the low and the high end, in that order, and may run downwards as
// on a screen's vertical axis. 80 is half of 160, so it lies 250 pixels from 560, at 310.
TEST(AxisPixel, MapsLinearlyOrByDecadesAndBack) {
  const ValueAxis linear{false, 0.0, 160.0, {}};
  EXPECT_EQ(AxisPixel(linear, 0.0, 560, 60), 560);
  EXPECT_EQ(AxisPixel(linear, 160.0, 560, 60), 60);
  EXPECT_EQ(AxisPixel(linear, 80.0, 560, 60), 310);
  EXPECT_EQ(AxisPixel(linear, 1.0, 560, 60), 557);  // 3.125 pixels
  EXPECT_DOUBLE_EQ(AxisValueAt(linear, 310, 560, 60), 80.0);

  const ValueAxis log{true, 1e-6, 1.0, {}};
  EXPECT_EQ(AxisPixel(log, 1e-3, 600, 0), 300);
  EXPECT_EQ(AxisPixel(log, 1.0, 600, 0), 0);
  // Zero has no logarithm, so it and values below the low end are held at the low end's pixel.
  EXPECT_EQ(AxisPixel(log, 0.0, 600, 0), 600);
  EXPECT_EQ(AxisPixel(log, 1e-9, 600, 0), 600);
  EXPECT_DOUBLE_EQ(AxisValueAt(log, 300, 600, 0), 1e-3);
}

// Centres must be at least half of both lengths plus 6 pixels apart: 10 + 10 + 6 = 26 passes and
// 25 fails. Descending centres count the same.
TEST(LabelsKeepApart, NeedsTheGapBetweenNeighbours) {
  EXPECT_TRUE(LabelsKeepApart({0, 26}, {20, 20}));
  EXPECT_FALSE(LabelsKeepApart({0, 25}, {20, 20}));
  EXPECT_TRUE(LabelsKeepApart({100, 74}, {20, 20}));
  EXPECT_FALSE(LabelsKeepApart({0, 100, 115}, {10, 10, 10}));
  EXPECT_TRUE(LabelsKeepApart({}, {}));
}

}  // namespace
}  // namespace kelvox
