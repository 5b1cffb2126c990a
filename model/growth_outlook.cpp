/*
 * Judges from the parameters alone, without simulating, whether a culture can gain biomass, and
 * words the advice for each verdict.
 */
#include "model/growth_outlook.h"

#include "base/translated_text.h"

namespace kelvox {

// With a and S0 both 0 this is 0/0, a not-a-number, and nothing is thrown here.
double StartGrowthRate(const GrowthParameters& p) { return (p.r * p.S0) / (p.a + p.S0); }

// Plain comparisons, which are false for a not-a-number: the hint is advice and
// never an error of its own.
GrowthOutlook OutlookOf(const GrowthParameters& p) {
  // Tested first because such values usually meet the next test too, whose hint would wrongly
  // suggest a larger S0.
  if (p.r <= p.m) return GrowthOutlook::kRateNotAboveMaintenance;
  // For example, r = 0.5, a = 1, S0 = 0.25 give 0.125 / 1.25 = 0.1, too low for m = 0.2.
  if (StartGrowthRate(p) <= p.m) return GrowthOutlook::kNutrientTooLowForMaintenance;
  return GrowthOutlook::kCanGrow;
}

std::string GrowthHintText(GrowthOutlook outlook) {
  switch (outlook) {
    case GrowthOutlook::kCanGrow:
      return "";
    case GrowthOutlook::kRateNotAboveMaintenance:
      return Translated(
          "Kelvox",
          "With these values the biomass can only decline: the growth rate r is not "
          "above the maintenance m. For growth choose a smaller m (0 needs Settings > "
          "Allow zero maintenance).");
    case GrowthOutlook::kNutrientTooLowForMaintenance:
      return Translated(
          "Kelvox",
          "With these values the biomass can only decline: at this nutrient "
          "concentration the growth rate r*S0/(a+S0) is not above m. Choose a smaller "
          "m (0 needs Settings > Allow zero maintenance) or a larger S0.");
  }
  return "";
}

}  // namespace kelvox
