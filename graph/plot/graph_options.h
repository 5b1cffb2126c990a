#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvox {

enum class GraphUnits { kDesign, kReal };

// The options of the graph window. All off, the graph is the designed one.
struct GraphOptions {
  GraphUnits units = GraphUnits::kDesign;
  bool logBiomass = false;
  bool modelMarks = false;
  bool readValues = false;

  friend bool operator==(const GraphOptions&, const GraphOptions&) = default;
};

// Whether the graph leaves the designed picture: an option is on or a run is kept.
bool TeachingPictureWanted(const GraphOptions& options, size_t keptRuns);

// "design" or "real", as the settings and the command line spell the units.
std::string_view UnitsName(GraphUnits units);
std::optional<GraphUnits> UnitsNamed(std::string_view name);

// The items of the "Teaching options" menu, in the user's language.
struct TeachingItemTexts {
  std::string realUnits;
  std::string logScale;
  std::string modelMarks;
  std::string readValues;
};
TeachingItemTexts TeachingMenuTexts();

}  // namespace kelvox
