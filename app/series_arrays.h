#pragma once

#include <vector>

namespace kelvox {

// The series of the latest run, index 0 to iSteps: time in hours, biomass and
// nutrient concentration in g/l. Written by Start, read by the ticks.
extern std::vector<double> aTime;
extern std::vector<double> aBacteria;
extern std::vector<double> aNutrient;

}  // namespace kelvox
