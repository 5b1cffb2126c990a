#pragma once

// Runs kept for comparison with the current one, and the legend names that
// tell them apart.

#include <cstddef>
#include <string>
#include <vector>

#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "params/separators.h"

namespace kelvox {

struct KeptRun {
  GrowthParameters parameters;
  PlannedRun run;  // in g/l (run mode)
};

// More kept curves would crowd the plot and its legend.
inline constexpr size_t kMostKeptRuns = 5;

// Adds `run` as the newest; beyond kMostKeptRuns the oldest goes.
void KeepRun(std::vector<KeptRun>& kept, KeptRun run);

// What differs from the current parameters, in the order N0, S0, r, a, γ, m,
// such as "m = 0" or "r = 0.8, a = 0.01"; "same parameters" when nothing does.
std::string KeptRunName(const GrowthParameters& kept, const GrowthParameters& current,
                        const NumberSeparators& separators);

}  // namespace kelvox
