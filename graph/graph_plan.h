#pragma once

#include <cstdint>
#include <vector>

namespace kelvox {

// The run that the graph plots, planned and filled in graph mode: time in
// hours, biomass as N / (a * gamma), nutrient as S / a, index 0 to iSteps.
// The graph keeps it apart from the run on the main window, so that plotting
// never disturbs a run that is playing or paused.
struct GraphPlan {
  int32_t iHours = 0;
  int32_t iSteps = 0;
  double rBacteriaMax = 0.0;  // the largest planned biomass, divided by a * gamma
  std::vector<double> aTime;
  std::vector<double> aBacteria;
  std::vector<double> aNutrient;
};

}  // namespace kelvox
