/*
 * Checks the forecast of whether a culture can grow from its starting parameters, and the hint
 * shown for each forecast. The forecast compares r, and then the growth rate at the starting
 * nutrient, with the maintenance m. Parameter rows drive the first test; the second ties the hint
 * texts to the same outcomes.
 */
#include "model/growth_outlook.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "tests/core/cultures.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

struct OutlookCase {
  const char* name;
  GrowthParameters parameters;  // N0, S0, r, a, gamma, m
  GrowthOutlook outlook;
};

// Rows show as their case, in test names and failures.
void PrintTo(const OutlookCase& c, std::ostream* os) {
  const GrowthParameters& p = c.parameters;
  *os << c.name << " (N0 " << p.N0 << ", S0 " << p.S0 << ", r " << p.r << ", a " << p.a
      << ", gamma " << p.gamma << ", m " << p.m << ")";
}

class Outlook : public testing::TestWithParam<OutlookCase> {};

TEST_P(Outlook, OfParameters) { EXPECT_EQ(OutlookOf(GetParam().parameters), GetParam().outlook); }

// Used for S0 and a together, it makes the start rate infinity divided by infinity, which is NaN.
// Comparisons with NaN are false, so rewriting a test in its negated form could change that row's
// result.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Start rates worked out by hand: 1.35 * 0.6 / 0.604 = 1.341; L. casei
// 0.435 * 0.6 / 27.65 = 0.00944; r = 0.5, a = S0 gives exactly 0.25.
INSTANTIATE_TEST_SUITE_P(
    Cases, Outlook,
    testing::Values(OutlookCase{"window_values", kDesignedCulture, GrowthOutlook::kCanGrow},
                    OutlookCase{"no_maintenance", WithMaintenance(0.0), GrowthOutlook::kCanGrow},
                    OutlookCase{"r_equal_to_m_sludge",
                                {0.0046, 0.6, 0.25, 0.008, 0.23, 0.25},
                                GrowthOutlook::kRateNotAboveMaintenance},
                    OutlookCase{"r_below_m_nitrosomonas",
                                {0.0046, 0.6, 0.0375, 0.0005, 0.23, 0.25},
                                GrowthOutlook::kRateNotAboveMaintenance},
                    OutlookCase{"small_m_nitrosomonas",
                                {0.0046, 0.6, 0.0375, 0.0005, 0.23, 0.005},
                                GrowthOutlook::kCanGrow},
                    OutlookCase{"start_rate_below_m_lactobacillus",
                                {0.0046, 0.6, 0.435, 27.05, 0.23, 0.25},
                                GrowthOutlook::kNutrientTooLowForMaintenance},
                    OutlookCase{"more_nutrient_lactobacillus",
                                {0.0046, 50.0, 0.435, 27.05, 0.23, 0.25},
                                GrowthOutlook::kCanGrow},
                    OutlookCase{"start_rate_equal_to_m",
                                {0.0046, 0.5, 0.5, 0.5, 0.23, 0.25},
                                GrowthOutlook::kNutrientTooLowForMaintenance},
                    OutlookCase{"no_number_counts_as_growing",
                                {0.0046, kInfinity, 1.35, kInfinity, 0.23, 0.25},
                                GrowthOutlook::kCanGrow}),
    RowName<OutlookCase>);

// An empty text stands for no hint, so both declining outcomes must supply one.
TEST(GrowthHint, EmptyOnlyWhenTheCultureCanGrow) {
  EXPECT_EQ(GrowthHintText(GrowthOutlook::kCanGrow), "");
  for (GrowthOutlook outlook :
       {GrowthOutlook::kRateNotAboveMaintenance, GrowthOutlook::kNutrientTooLowForMaintenance}) {
    const std::string hint = GrowthHintText(outlook);
    EXPECT_NE(hint.find("can only decline"), std::string::npos) << hint;
    EXPECT_NE(hint.find("Settings > Allow zero maintenance"), std::string::npos) << hint;
  }
  // More nutrient can help only while r exceeds m: with a positive a, r * S0 / (a + S0) stays
  // below r however large S0 gets.
  EXPECT_NE(GrowthHintText(GrowthOutlook::kNutrientTooLowForMaintenance).find("larger S0"),
            std::string::npos);
}

}  // namespace
}  // namespace kelvox
