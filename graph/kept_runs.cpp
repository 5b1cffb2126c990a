/*
 * Keeps a bounded list of earlier runs, oldest first, and names each by the parameters in which it
 * differs from the current ones.
 */
#include "graph/kept_runs.h"

#include <utility>

#include "params/number_text.h"
#include "params/translated_text.h"

namespace kelvox {

void KeepRun(std::vector<KeptRun>& kept, KeptRun run) {
  // Dropping the front before adding holds the size at the limit, provided the list grows only
  // through here.
  if (kept.size() == kMostKeptRuns) kept.erase(kept.begin());
  kept.push_back(std::move(run));
}

std::string KeptRunName(const GrowthParameters& kept, const GrowthParameters& current,
                        const NumberSeparators& separators) {
  const struct {
    const char* name;
    double kept;
    double current;
  } quantities[] = {{"N0", kept.N0, current.N0},      {"S0", kept.S0, current.S0},
                    {"r", kept.r, current.r},         {"a", kept.a, current.a},
                    {"γ", kept.gamma, current.gamma}, {"m", kept.m, current.m}};
  std::string name;
  for (const auto& quantity : quantities) {
    // Compared exactly, so even a tiny difference is named, with the kept run's value.
    if (quantity.kept == quantity.current) continue;
    if (!name.empty()) name += ", ";
    name += std::string(quantity.name) + " = " + GeneralNumberText(quantity.kept, separators);
  }
  return name.empty() ? Translated("Kelvox", "same parameters") : name;
}

}  // namespace kelvox
