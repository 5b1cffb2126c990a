#pragma once

#include <cstdint>
#include <vector>

#include "base/invalid_data_error.h"

namespace kelvox {

// A culture that has not come to its end within the planning limit.
class PlanningLimitError : public InvalidDataError {
 public:
  PlanningLimitError();
};

// Simulated hours after which planning gives up.
inline constexpr double kPlanningLimitHours = 10000.0;

// Plans a run by simulating it in one-second steps until the culture has come
// to its end: with m = 0 when N is within 1e-5 g/l of N0 + gamma * S0, else when
// N has fallen below 1e-5 g/l. Gives the length in whole hours with a margin,
// 60 series steps per hour and the largest biomass. In graph mode (runMode
// false) the largest biomass is divided by a * gamma.
//
// Raises FloatingPointError (steps and hours unchanged, maxBiomass as far as
// reached) or PlanningLimitError.
void PlanRun(double N0, double S0, double r, double a, double gamma, double m, bool runMode,
             int32_t& steps, int32_t& hours, double& maxBiomass);

// Simulates the planned run again in one-minute steps and stores every state:
// aTime[i] in hours, aBacteria[i] and aNutrient[i] after i steps, index 0 the
// initial state. In graph mode biomass is divided by a * gamma and nutrient
// by a. On a FloatingPointError the arrays keep what was stored so far.
void FillSeries(double N0, double S0, double r, double a, double gamma, double m, int32_t steps,
                int32_t hours, bool runMode, std::vector<double>& aTime,
                std::vector<double>& aBacteria, std::vector<double>& aNutrient);

}  // namespace kelvox
