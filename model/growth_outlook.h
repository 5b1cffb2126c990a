#pragma once

#include <string>

#include "model/growth_parameters.h"

namespace kelvox {

// Whether the biomass of a culture can grow at all. The nutrient only falls, so
// the specific growth rate is largest at the start, mu(S0) = r * S0 / (a + S0),
// computed as the model step does; when it is not above m, no step raises N.
enum class GrowthOutlook {
  kCanGrow,
  kRateNotAboveMaintenance,      // r <= m: no nutrient concentration helps
  kNutrientTooLowForMaintenance  // r > m, but mu(S0) <= m
};

// μ(S0) = r * S0 / (a + S0), per hour, computed as the model step does.
double StartGrowthRate(const GrowthParameters& parameters);

// Parameters whose arithmetic gives no number (the planning reports those)
// count as able to grow.
GrowthOutlook OutlookOf(const GrowthParameters& parameters);

// The hint for the main window: what the values mean and how to change them;
// empty for kCanGrow.
std::string GrowthHintText(GrowthOutlook outlook);

}  // namespace kelvox
