/*
 * Maintains a short list of earlier runs, oldest first, and builds a legend name for each by
 * comparing it with the current run. The name is gathered as separate parts and joined at the end,
 * so that commas fall only between parts that exist.
 */
#include "graph/plot/kept_runs.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "base/translated_text.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {

std::string LagText(double lagHours, const NumberSeparators& separators) {
  // Zero, negative and NaN lags all read as no lag.
  if (!(lagHours > 0.0)) return Translated("Kelvox", "no lag");
  return WithArguments(Translated("Kelvox", "lag %1 h"), {GeneralNumberText(lagHours, separators)});
}

std::string EndOfRunText(const std::optional<int32_t>& endAtHours) {
  if (!endAtHours) return Translated("Kelvox", "no end hour");
  return WithArguments(Translated("Kelvox", "ends at %1 h"), {std::to_string(*endAtHours)});
}

}  // namespace

void KeepRun(std::vector<KeptRun>& kept, KeptRun run) {
  // The front is the oldest because runs are added at the back. Testing for equality is enough
  // while the list grows only through here; a longer list would not be trimmed.
  if (kept.size() == kMostKeptRuns) kept.erase(kept.begin());
  kept.push_back(std::move(run));
}

std::string KeptRunName(const KeptRun& kept, const KeptRun& current,
                        const NumberSeparators& separators) {
  const GrowthParameters& k = kept.parameters;
  const GrowthParameters& c = current.parameters;
  const struct {
    const char* name;
    double kept;
    double current;
  } quantities[] = {{"N0", k.N0, c.N0}, {"S0", k.S0, c.S0},      {"r", k.r, c.r},
                    {"a", k.a, c.a},    {"γ", k.gamma, c.gamma}, {"m", k.m, c.m}};
  std::vector<std::string> parts;
  if (!kept.bacteriaName.empty()) parts.push_back(kept.bacteriaName);
  for (const auto& quantity : quantities) {
    // The comparison is exact, and the part shows the kept run's value: m = 0 kept against a
    // current 0.1 gives "m = 0".
    if (quantity.kept == quantity.current) continue;
    parts.push_back(std::string(quantity.name) + " = " +
                    GeneralNumberText(quantity.kept, separators));
  }
  if (kept.options.lagHours != current.options.lagHours) {
    parts.push_back(LagText(kept.options.lagHours, separators));
  }
  if (kept.options.endAtHours != current.options.endAtHours) {
    parts.push_back(EndOfRunText(kept.options.endAtHours));
  }
  std::string name;
  for (const std::string& part : parts) {
    if (!name.empty()) name += ", ";
    name += part;
  }
  // Reached with no parts only when the organism is unnamed too, as its name goes in without being
  // compared.
  return name.empty() ? Translated("Kelvox", "same parameters") : name;
}

}  // namespace kelvox
