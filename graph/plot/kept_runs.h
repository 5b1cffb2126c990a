#pragma once

// Runs kept for comparison with the current one, and the legend names that
// tell them apart.

#include <cstddef>
#include <string>
#include <vector>

#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "model/run_options.h"
#include "params/rules/separators.h"

namespace kelvox {

struct KeptRun {
  GrowthParameters parameters;
  PlannedRun run;  // in g/l (run mode)
  std::string bacteriaName;
  RunOptions options;  // the lag and the end of the run it was planned with
};

// More kept curves would crowd the plot and its legend.
inline constexpr size_t kMostKeptRuns = 5;

// Adds `run` as the newest; beyond kMostKeptRuns the oldest goes.
void KeepRun(std::vector<KeptRun>& kept, KeptRun run);

// The organism of the kept run and what differs from the current one, in the
// order N0, S0, r, a, γ, m, lag, end of the run, such as
// "Escherichia coli, m = 0" or "Zymomonas mobilis, lag 2 h"; the organism
// alone when nothing differs ("same parameters" without one).
std::string KeptRunName(const KeptRun& kept, const KeptRun& current,
                        const NumberSeparators& separators);

}  // namespace kelvox
