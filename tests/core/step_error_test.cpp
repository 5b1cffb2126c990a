#include "app/rules/step_error.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvox {
namespace {

// The window's defaults with another growth rate and maintenance.
GrowthParameters Defaults(double r, double m) { return {0.0046, 0.6, r, 0.004, 0.23, m}; }

// Hand-worked estimate: in the exponential phase a step of Δt multiplies N by
// 1 + kΔt instead of e^(kΔt), ln N falling behind by (kΔt)²/2 a step, so by
// kΔt·ln(N_end / N0) / 2 over the growth, with k = μ(S0) − m and
// ln(0.1426 / 0.0046) = 3.43 for these cultures: 3.8 % for the defaults
// without maintenance (k = 1.34), 8.5 % at r = 3 (k = 2.98). A high-accuracy
// solution puts r = 3 at about 7 %; the defaults stay within 3 %.
TEST(SeriesStepError, GrowsWithTheNetRate) {
  const struct {
    const char* name;
    GrowthParameters p;
    double low, high;  // shares
  } cases[] = {
      {"defaults", Defaults(1.35, 0.25), 0.015, 0.035},
      {"defaults, m = 0", Defaults(1.35, 0.0), 0.02, 0.04},
      {"r = 3, m = 0", Defaults(3.0, 0.0), 0.06, 0.085},
      {"r = 3", Defaults(3.0, 0.25), 0.05, 0.08},
      {"r = 20", Defaults(20.0, 0.25), 0.2, 0.6},
      {"Zymomonas mobilis", {0.0046, 0.6, 1.0, 0.5, 0.23, 0.25}, 0.0, 0.03},
  };
  for (const auto& c : cases) {
    const double error = SeriesStepError(c.p);
    EXPECT_GE(error, c.low) << c.name;
    EXPECT_LE(error, c.high) << c.name;
  }
}

TEST(SeriesStepError, IsNoneWithoutGrowthOrNumbers) {
  EXPECT_EQ(SeriesStepError({0.0046, 0.6, 0.435, 27.05, 0.23, 0.25}), 0.0);
  EXPECT_EQ(SeriesStepError({0.0046, 0.6, 0.25, 0.004, 0.23, 0.25}), 0.0);
  EXPECT_EQ(SeriesStepError({1e308, 1e308, 1e308, 1e-308, 1e308, 0.0}), 0.0);
}

TEST(StepErrorHint, OnlyFromFivePercentOnWithTheSizeOfTheError) {
  EXPECT_EQ(StepErrorHintText(0.049, Defaults(3.0, 0.25)), "");
  // μ(S0) − m = 3·0.6 / 0.604 − 0 = 2.98 per hour.
  EXPECT_EQ(StepErrorHintText(0.0722, Defaults(3.0, 0.0)),
            "These bacteria grow fast (μ(S0) − m = 2.98 per hour): the one-minute step of the "
            "model puts the curves up to 7 % off the exact solution (within 5 % up to about 3 "
            "per hour). For exact numbers choose a smaller r.");
}

}  // namespace
}  // namespace kelvox
