/*
 * Tests how the end of the run and the lag are read from text, checked and written back. Reading
 * returns an error text, empty on success, and a rejected text leaves the caller's earlier value
 * in place. The separators are shared state, so the fixture sets them before each test and puts
 * the earlier ones back afterwards.
 */
#include "params/rules/run_option_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "params/rules/separators.h"

namespace kelvox {
namespace {

const std::string kEndAtMessage =
    "The end of the run must be a whole number of hours from 1 to 10000";
const std::string kLagMessage = "The lag time must be from 0 to 10000 hours";

// The user's notation in these tests: a decimal comma, the point for thousands.
class RunSettingsText : public testing::Test {
 protected:
  void SetUp() override {
    // Saved before the replacement, or TearDown would put back the test's own notation and later
    // tests would inherit it.
    saved_ = CurrentSeparators();
    SetCurrentSeparators({",", "."});
  }
  void TearDown() override { SetCurrentSeparators(saved_); }

 private:
  NumberSeparators saved_;
};

struct EndAtCase {
  const char* text;
  std::optional<int32_t> endAt;  // after reading, from an earlier 48
  std::string error;
};

TEST_F(RunSettingsText, EndAtFromText) {
  // The two messages separate two failures: 2,5 reads as a number but is not a whole hour, while
  // 2.5 with its thousands point is not accepted as a number at all.
  const EndAtCase cases[] = {
      {"", std::nullopt, ""},
      {"  ", std::nullopt, ""},
      {"1", 1, ""},
      {"20", 20, ""},
      {"20,0", 20, ""},
      {"10000", 10000, ""},
      {"0", 48, kEndAtMessage},
      {"-5", 48, kEndAtMessage},
      {"10001", 48, kEndAtMessage},
      {"2,5", 48, kEndAtMessage},
      {"2.5", 48, "\"2.5\" is an invalid float"},
      {"abc", 48, "\"abc\" is an invalid float"},
  };
  for (const EndAtCase& c : cases) {
    std::optional<int32_t> endAt = 48;
    EXPECT_EQ(EndAtHoursFromText(c.text, endAt), c.error) << c.text;
    EXPECT_EQ(endAt, c.endAt) << c.text;
  }
}

struct LagCase {
  const char* text;
  double lag;  // after reading, from an earlier 3
  std::string error;
};

TEST_F(RunSettingsText, LagFromText) {
  const LagCase cases[] = {
      {"", 0.0, ""},
      {"0", 0.0, ""},
      {"2", 2.0, ""},
      {"0,5", 0.5, ""},
      {"10000", 10000.0, ""},
      {"-1", 3.0, kLagMessage},
      {"10000,5", 3.0, kLagMessage},
      {"x", 3.0, "\"x\" is an invalid float"},
  };
  for (const LagCase& c : cases) {
    double lag = 3.0;
    EXPECT_EQ(LagHoursFromText(c.text, lag), c.error) << c.text;
    EXPECT_EQ(lag, c.lag) << c.text;
  }
}

TEST_F(RunSettingsText, NegativeZeroLagIsPlainZero) {
  double lag = 3.0;
  EXPECT_EQ(LagHoursFromText("-0", lag), "");
  // Since -0.0 == 0.0 holds, comparing values would miss the sign; signbit shows it.
  EXPECT_FALSE(std::signbit(lag));
  EXPECT_EQ(LagHoursText(lag), "0");
}

TEST_F(RunSettingsText, NotANumberFailsBothChecks) {
  // Comparisons with NaN are false, so a check that merely looked for values below 0 or above
  // 10000 would accept it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(CheckEndAtHours(nan), kEndAtMessage);
  EXPECT_EQ(CheckLagHours(nan), kLagMessage);
  EXPECT_EQ(CheckLagHours(std::numeric_limits<double>::infinity()), kLagMessage);
}

TEST_F(RunSettingsText, TextsForTheInputBoxes) {
  EXPECT_EQ(EndAtHoursText(std::nullopt), "");
  EXPECT_EQ(EndAtHoursText(120), "120");
  EXPECT_EQ(LagHoursText(0.0), "0");
  EXPECT_EQ(LagHoursText(1.5), "1,5");
}

}  // namespace
}  // namespace kelvox
