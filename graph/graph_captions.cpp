/*
 * Joins names and numbers into the graph's title and its model line.
 */
#include "graph/graph_captions.h"

#include "params/number_text.h"

namespace kelvox {

std::string GraphTitle(const std::string& bacteriaName, const std::string& nutrientName) {
  return "Growth of " + bacteriaName + " on " + nutrientName + ".";
}

std::string ModelCaption(double r, double a, double gamma, double m) {
  const bool plainMonod = (m == 0.0);  // a negative zero counts as 0
  std::string caption = plainMonod ? "Monod model:  " : "Extended Monod model:  ";
  caption += "r=" + GeneralNumberText(r);
  caption += "  a=" + GeneralNumberText(a);
  caption += "  γ=" + GeneralNumberText(gamma);
  // Follows the same flag as the heading: with m at 0 the line reads "Monod model:" and ends after
  // γ.
  if (!plainMonod) caption += "  m=" + GeneralNumberText(m);
  return caption;
}

}  // namespace kelvox
