/*
 * Checks how model values become label texts and pixel positions in one fixed frame, 1010 pixels
 * wide (90 to 1100) and 500 high (60 to 560). Rows count downwards, so value 0 lies at 560 and the
 * top of the scale at 60. Positions come in two forms that must agree: the checked one throws
 * FloatingPointError, while the unchecked one returns false and leaves arithmetic faults in the
 * floating-point flags. Those flags outlive a call, so the unchecked tests clear them first.
 */
#include "graph/plot/plot_geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/float_rule.h"
#include "params/rules/separators.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

// The frame that the window's layout gives: a 1140 x 600 bitmap.
const PlotFrame kFrame{90, 1100, 60, 560};

// ---- Value labels ------------------------------------------------------------

struct ValueTextCase {
  const char* name;
  double value;
  // A string rather than a char, because a separator may take several bytes in UTF-8, as U+066B
  // takes two.
  const char* decimal;
  const char* text;
};

void PrintTo(const ValueTextCase& c, std::ostream* out) {
  *out << c.name << ": " << c.value << " -> \"" << c.text << '"';
}

class ValueTextRows : public testing::TestWithParam<ValueTextCase> {};

TEST_P(ValueTextRows, TwoDecimalsPaddedOnTheLeft) {
  const ValueTextCase& c = GetParam();
  EXPECT_EQ(ValueText(c.value, NumberSeparators{c.decimal, " "}), c.text);
}

// Two spaces stand in for each whole digit short of three, counted after rounding: 9.999 becomes
// 10.00 and gets two spaces, not four. Longer numbers are neither padded nor cut. A value that
// rounds to zero loses its minus sign. 0.125 is exact in binary, so it is a true half.
INSTANTIATE_TEST_SUITE_P(
    Labels, ValueTextRows,
    testing::Values(ValueTextCase{"OneWholeDigit", 0.5, ".", "    0.50"},
                    ValueTextCase{"TwoWholeDigits", 12.5, ".", "  12.50"},
                    ValueTextCase{"ThreeWholeDigits", 123.25, ".", "123.25"},
                    ValueTextCase{"FourWholeDigits", 1234.5, ".", "1234.50"},
                    ValueTextCase{"RoundingAddsADigit", 9.999, ".", "  10.00"},
                    ValueTextCase{"HalfAwayFromZero", 0.125, ".", "    0.13"},
                    ValueTextCase{"NegativeShowingOnlyZeros", -0.004, ".", "    0.00"},
                    ValueTextCase{"DecimalComma", 150.0, ",", "150,00"},
                    ValueTextCase{"SeparatorOfTwoBytes", 5.0, "\u066B", "    5\u066B00"}),
    RowName<ValueTextCase>);

// ---- Time ticks ------------------------------------------------------------------

std::vector<int32_t> Every(int32_t step, int32_t last) {
  // Starts at the step, not at 0, and can include last: Every(2, 22) gives 2, 4 and so on to 22,
  // eleven hours.
  std::vector<int32_t> hours;
  for (int32_t k = step; k <= last; k += step) hours.push_back(k);
  return hours;
}

struct TickRuleCase {
  const char* name;
  int32_t hours;
  std::vector<int32_t> ticked;
};

void PrintTo(const TickRuleCase& c, std::ostream* out) { *out << c.name; }

class TickRuleRows : public testing::TestWithParam<TickRuleCase> {};

TEST_P(TickRuleRows, TicksUpToOneStepBeforeTheEnd) {
  const TickRuleCase& c = GetParam();
  std::vector<int32_t> ticked;
  for (const TimeTick& tick : TimeTicks(c.hours, kFrame)) ticked.push_back(tick.hour);
  EXPECT_EQ(ticked, c.ticked);
}

// With a step of 2 over 43 hours, 42 would be less than one step from the end, so 40 is the last
// tick. The rows agree with a step of hours / 25 + 1 in whole numbers: 24 gives 1, 25 gives 2, 100
// gives 5.
INSTANTIATE_TEST_SUITE_P(
    Runs, TickRuleRows,
    testing::Values(TickRuleCase{"ThreeHoursTheShortestRun", 3, {1, 2}},
                    TickRuleCase{"TenHours", 10, Every(1, 9)},
                    TickRuleCase{"TwentyFourHours", 24, Every(1, 23)},
                    TickRuleCase{"TwentyFiveHoursEverySecond", 25, Every(2, 22)},
                    TickRuleCase{"ThirtyHours", 30, Every(2, 28)},
                    TickRuleCase{"FortyThreeHoursTheDefaults", 43, Every(2, 40)},
                    TickRuleCase{"HundredHoursEveryFifth", 100, Every(5, 95)}),
    RowName<TickRuleCase>);

struct TickPlaceCase {
  const char* name;
  int32_t hours, hour;
  // The label's place is 3 pixels left of the tick for a one-digit hour and 6 for two digits; the
  // three-digit row expects 6 as well.
  int32_t x, labelX;
};

void PrintTo(const TickPlaceCase& c, std::ostream* out) {
  *out << c.name << ": hour " << c.hour << " of " << c.hours;
}

class TickPlaceRows : public testing::TestWithParam<TickPlaceCase> {};

TEST_P(TickPlaceRows, NearestPixelAndLabelLeftOfIt) {
  const TickPlaceCase& c = GetParam();
  for (const TimeTick& tick : TimeTicks(c.hours, kFrame)) {
    if (tick.hour != c.hour) continue;
    EXPECT_EQ(tick.x, c.x);
    EXPECT_EQ(tick.labelX, c.labelX);
    EXPECT_EQ(tick.label, std::to_string(c.hour));
    return;
  }
  // Reached only when the hour has no tick; without this such a row would pass with nothing
  // compared.
  ADD_FAILURE() << "no tick at that hour";
}

// x = 90 + nearest(1010 * hour / hours), halves to even.
INSTANTIATE_TEST_SUITE_P(
    Places, TickPlaceRows,
    testing::Values(TickPlaceCase{"TenHoursFirst", 10, 1, 191, 188},
                    TickPlaceCase{"TenHoursLast", 10, 9, 999, 996},
                    TickPlaceCase{"TwentyFourHoursTwoDigits", 24, 23, 1058, 1052},
                    TickPlaceCase{"TwentyFiveHours202Exactly", 25, 10, 494, 488},
                    TickPlaceCase{"ThirtyHours", 30, 28, 1033, 1027},
                    TickPlaceCase{"HundredHours50Point5DownToEven", 100, 5, 140, 137},
                    TickPlaceCase{"HundredHours151Point5UpToEven", 100, 15, 242, 236},
                    TickPlaceCase{"HundredHours959Point5UpToEven", 100, 95, 1050, 1044},
                    TickPlaceCase{"ThousandHoursThreeDigits", 1000, 123, 214, 208}),
    RowName<TickPlaceCase>);

// ---- Points and values -----------------------------------------------------------

struct PlaceCase {
  const char* name;
  double time;
  int32_t hours, x;
  double value, scale;
  int32_t y;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class PointAndValueRows : public testing::TestWithParam<PlaceCase> {};

TEST_P(PointAndValueRows, NearestPixel) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(PointX(c.time, c.hours, kFrame), c.x);
  EXPECT_EQ(ValueY(c.value, c.scale, kFrame), c.y);
}

// The same pixels without a check of each operation, and no fault left.
TEST_P(PointAndValueRows, NearestPixelUnchecked) {
  const PlaceCase& c = GetParam();
  // No row expects -1, so these starting values show whether the calls wrote their results.
  int32_t x = -1;
  int32_t y = -1;
  // The flags are sticky: a fault from an earlier operation would otherwise be counted against
  // these two calls.
  fp::ClearFlags();
  EXPECT_TRUE(UncheckedPointX(c.time, c.hours, kFrame, x));
  EXPECT_TRUE(UncheckedValueY(c.value, c.scale, kFrame, y));
  EXPECT_EQ(fp::PendingFault(), FloatFault::kNone);
  EXPECT_EQ(x, c.x);
  EXPECT_EQ(y, c.y);
}

// Time 1 of 4 has the offset 252.5, which goes to 252, so x = 90 + 252 = 342; time 3 has 757.5,
// which goes to 758, so x = 848. Value 3 on a scale of 8 has 187.5, which goes to 188, so y = 560
// - 188 = 372. Value 16 gives the offset 1000 and y = -440, outside the bitmap.
INSTANTIATE_TEST_SUITE_P(Places, PointAndValueRows,
                         testing::Values(PlaceCase{"StartZero", 0.0, 8, 90, 0.0, 8.0, 560},
                                         PlaceCase{"EndScaleMaximum", 8.0, 8, 1100, 8.0, 8.0, 60},
                                         PlaceCase{"HalvesDownToEven", 1.0, 4, 342, 1.0, 8.0, 498},
                                         PlaceCase{"HalvesUpToEven", 3.0, 4, 848, 3.0, 8.0, 372},
                                         PlaceCase{"AboveTheScaleNotClipped", 2.0, 1, 2110, 16.0,
                                                   8.0, -440}),
                         RowName<PlaceCase>);

struct OffTheScaleCase {
  const char* name;
  double value, scale;
  const char* message;
  // The fault that the unchecked row leaves in the flags: none where only the
  // rounding fails.
  FloatFault pending;
};

void PrintTo(const OffTheScaleCase& c, std::ostream* out) { *out << c.name; }

class OffTheScaleRows : public testing::TestWithParam<OffTheScaleCase> {};

TEST_P(OffTheScaleRows, AreFloatingPointErrors) {
  const OffTheScaleCase& c = GetParam();
  try {
    ValueY(c.value, c.scale, kFrame);
    ADD_FAILURE() << "no error";
  } catch (const FloatingPointError& e) {
    EXPECT_STREQ(e.what(), c.message);
  }
}

// Unchecked, each has no row: its offset is no number, infinite or beyond the
// rounding's range.
TEST_P(OffTheScaleRows, UncheckedHaveNoRowAndLeaveTheirFault) {
  const OffTheScaleCase& c = GetParam();
  int32_t y = -1;
  fp::ClearFlags();
  EXPECT_FALSE(UncheckedValueY(c.value, c.scale, kFrame, y));
  EXPECT_EQ(fp::PendingFault(), c.pending);
  // A refused value must leave the output as it was.
  EXPECT_EQ(y, -1);
}

// 1e308 / 1e-10 would be 1e318, above the largest double of about 1.8e308. 1e300 gives an offset
// of 5e302, a finite double but far beyond a 64-bit integer's 9.2e18, so the arithmetic raises
// nothing and only the rounding refuses it.
INSTANTIATE_TEST_SUITE_P(
    Values, OffTheScaleRows,
    testing::Values(OffTheScaleCase{"ZeroScale", 1.0, 0.0, "Floating point division by zero",
                                    FloatFault::kDivisionByZero},
                    OffTheScaleCase{"ZeroOnAZeroScale", 0.0, 0.0,
                                    "Invalid floating point operation",
                                    FloatFault::kInvalidOperation},
                    OffTheScaleCase{"OverflowingShare", 1e308, 1e-10, "Floating point overflow",
                                    FloatFault::kOverflow},
                    OffTheScaleCase{"RowBeyond64Bits", 1e300, 1.0,
                                    "Invalid floating point operation", FloatFault::kNone}),
    RowName<OffTheScaleCase>);

// ---- Row of the largest biomass ----------------------------------------------------

struct MaximumRowCase {
  const char* name;
  std::vector<double> bacteria;
  double maximum;
  // -1 means that no point qualifies. Other negative numbers are real rows above the bitmap, such
  // as -2.
  int32_t row;
};

void PrintTo(const MaximumRowCase& c, std::ostream* out) { *out << c.name; }

class MaximumRowRows : public testing::TestWithParam<MaximumRowCase> {};

// Value 4.5 has the offset 562.5, which goes to 562 and gives row -2. A point may fall short of
// the maximum by 0.000009 and still count, but 0.00001 is too much. The first point is left out of
// the search, so {4, 1, 1} gives -1.
TEST_P(MaximumRowRows, LastPointReachingTheMaximum) {
  const MaximumRowCase& c = GetParam();
  // A series holds its starting point plus one point per step, so four values are three steps.
  const auto steps = static_cast<int32_t>(c.bacteria.size()) - 1;
  EXPECT_EQ(MaximumRow(c.bacteria, steps, c.maximum, 4.0, kFrame), c.row);
}

// Scale 4: y = 560 - 125 * value.
INSTANTIATE_TEST_SUITE_P(
    Series, MaximumRowRows,
    testing::Values(MaximumRowCase{"TheLastOfEqualPoints", {1, 4, 4, 2}, 4.0, 60},
                    MaximumRowCase{"AboveTheMaximumCounts", {1, 3, 4.5, 2}, 4.0, -2},
                    MaximumRowCase{"JustWithinTheThreshold", {1, 3.999991, 1}, 4.0, 60},
                    MaximumRowCase{"ShortByTheThresholdIsTooFar", {1, 3.99999, 1}, 4.0, -1},
                    MaximumRowCase{"TheFirstPointNever", {4, 1, 1}, 4.0, -1}),
    RowName<MaximumRowCase>);

}  // namespace
}  // namespace kelvox
