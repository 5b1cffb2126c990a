/*
 * Decides whether options or kept runs call for the teaching picture, and converts units to names
 * and back.
 */
#include "graph/graph_options.h"

namespace kelvox {

bool TeachingPictureWanted(const GraphOptions& options, size_t keptRuns) {
  return options != GraphOptions{} || keptRuns > 0;
}

std::string_view UnitsName(GraphUnits units) {
  return units == GraphUnits::kReal ? "real" : "design";
}

// Matches exactly, including case; other names give nullopt.
std::optional<GraphUnits> UnitsNamed(std::string_view name) {
  if (name == "design") return GraphUnits::kDesign;
  if (name == "real") return GraphUnits::kReal;
  return std::nullopt;
}

}  // namespace kelvox
