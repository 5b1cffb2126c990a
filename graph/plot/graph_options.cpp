/*
 * Tells whether the graph departs from its designed form, converts units to and from their setting
 * words, and supplies the menu texts.
 */
#include "graph/plot/graph_options.h"

#include "base/translated_text.h"

namespace kelvox {

bool TeachingPictureWanted(const GraphOptions& options, size_t keptRuns) {
  return options != GraphOptions{} || keptRuns > 0;
}

std::string_view UnitsName(GraphUnits units) {
  return units == GraphUnits::kReal ? "real" : "design";
}

std::optional<GraphUnits> UnitsNamed(std::string_view name) {
  // The match is exact, so "Real" or an empty name gives no units and the caller has to handle
  // that.
  if (name == "design") return GraphUnits::kDesign;
  if (name == "real") return GraphUnits::kReal;
  return std::nullopt;
}

TeachingItemTexts TeachingMenuTexts() {
  return {Translated("TfKelvoxG", "Real units (g/l, hours)"),
          Translated("TfKelvoxG", "Log scale for bacteria"),
          Translated("TfKelvoxG", "Explain the model (S*, largest biomass)"),
          Translated("TfKelvoxG", "Show values under the mouse")};
}

}  // namespace kelvox
