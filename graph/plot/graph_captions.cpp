/*
 * Composes two texts for a growth graph: a translated sentence naming the organism and its
 * nutrient, and a line of the model's constants joined in a fixed order.
 */
#include "graph/plot/graph_captions.h"

#include "base/translated_text.h"
#include "params/rules/number_text.h"

namespace kelvox {

std::string GraphTitle(const std::string& bacteriaName, const std::string& nutrientName) {
  return WithArguments(Translated("Kelvox", "Growth of %1 on %2."), {Isolated(bacteriaName), Isolated(nutrientName)});
}

std::string ModelCaption(const GrowthParameters& p) {
  const bool plainMonod = (p.m == 0.0);  // a negative zero counts as 0
  std::string caption = plainMonod ? Translated("Kelvox", "Monod model:  ")
                                   : Translated("Kelvox", "Extended Monod model:  ");
  caption += "r=" + GeneralNumberText(p.r);
  caption += "  a=" + GeneralNumberText(p.a);
  caption += "  γ=" + GeneralNumberText(p.gamma);
  // The same test chose the model's name, so name and list agree; a NaN m compares unequal to 0
  // and counts as extended.
  if (!plainMonod) caption += "  m=" + GeneralNumberText(p.m);
  return caption;
}

}  // namespace kelvox
