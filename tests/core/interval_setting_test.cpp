/*
 * Checks how a text in seconds becomes an interval in whole milliseconds. IntervalFromSecondsText
 * returns an empty message and writes the interval, or returns a reason and leaves it alone; two
 * kinds of bad text raise exceptions instead. The tests start from a known earlier value, so an
 * unwanted write shows up. The fixture makes the comma the decimal separator for all of them.
 */
#include "params/rules/interval_setting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "decimal_comma.h"
#include "model/float_rule.h"
#include "params/rules/number_text.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

constexpr int32_t kEarlier = 1000;  // the interval before the reading, in ms

struct IntervalCase {
  const char* name;
  std::string text;
  int32_t interval;     // the interval afterwards
  const char* message;  // "" when the text was taken
};

void PrintTo(const IntervalCase& c, std::ostream* os) {
  *os << c.name << " (\"" << c.text << "\")";
}

class IntervalRows : public testing::TestWithParam<IntervalCase> {
  DecimalCommaInForce separators_;
};

TEST_P(IntervalRows, GiveMillisecondsOrTheirMessage) {
  int32_t interval = kEarlier;
  EXPECT_EQ(IntervalFromSecondsText(GetParam().text, interval), GetParam().message);
  EXPECT_EQ(interval, GetParam().interval);
}

constexpr const char* kNotPositive = "Simulation time interval must be greater than 0";
constexpr const char* kTooLarge = "Simulation time interval is too large";

// The thousandfold is rounded with halves to even before it is judged: 0,0025 s is 2.5 ms and
// gives 2, 0,0035 s is 3.5 ms and gives 4. So 0,0005 s becomes 0 and is refused as not positive.
INSTANTIATE_TEST_SUITE_P(
    Table, IntervalRows,
    testing::Values(IntervalCase{"HalfASecond", "0,5", 500, ""},
                    IntervalCase{"TwoSeconds", "2", 2000, ""},
                    IntervalCase{"BlanksAround", " 1,5 ", 1500, ""},
                    IntervalCase{"HalfAMillisecondDownToEven", "0,0025", 2, ""},
                    IntervalCase{"HalfAMillisecondUpToEven", "0,0035", 4, ""},
                    IntervalCase{"OneMillisecond", "0,001", 1, ""},
                    IntervalCase{"HalfOfTheFirstMillisecondIsZero", "0,0005", kEarlier,
                                 kNotPositive},
                    IntervalCase{"Zero", "0", kEarlier, kNotPositive},
                    IntervalCase{"Negative", "-1", kEarlier, kNotPositive},
                    IntervalCase{"Largest", "2147483,647", 2147483647, ""},
                    IntervalCase{"OneBeyond32Bits", "2147483,648", kEarlier, kTooLarge},
                    IntervalCase{"FarBeyond32Bits", "1e15", kEarlier, kTooLarge}),
    RowName<IntervalCase>);

// Plain TEST_F borrows the separators of the parameterised fixture; there is no row here, so
// GetParam must not be called.
TEST_F(IntervalRows, TextThatIsNoNumberRaisesTheConversionError) {
  int32_t interval = kEarlier;
  EXPECT_THROW(IntervalFromSecondsText("0.5", interval), ConversionError);
  EXPECT_THROW(IntervalFromSecondsText("", interval), ConversionError);
  EXPECT_EQ(interval, kEarlier);
}

TEST_F(IntervalRows, ThousandfoldThatCannotBeRoundedIsAFloatingPointError) {
  // 1e306 is a finite double, but its thousandfold, 1e309, is not. The 1e15 of the table gives
  // 1e18, which can still be rounded and so gets a message instead.
  for (const char* text : {"Inf", "nan", "1e306"}) {
    int32_t interval = kEarlier;
    EXPECT_THROW(IntervalFromSecondsText(text, interval), FloatingPointError) << text;
    EXPECT_EQ(interval, kEarlier);
  }
}

}  // namespace
}  // namespace kelvox
