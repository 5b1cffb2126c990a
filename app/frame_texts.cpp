#include "app/frame_texts.h"

#include "params/number_text.h"
#include "params/translated_text.h"

namespace kelvox {

namespace {

// A number and its unit; both short enough to stay in the string's own
// buffer, so a frame allocates only the texts it hands on.
std::string WithUnit(std::string number, const char* unit) {
  number += unit;
  return number;
}

}  // namespace

std::string BiomassReadOut(double biomass) { return WithUnit(FixedPointText(biomass, 8), " g/l"); }

std::string NutrientReadOut(double nutrient) {
  return WithUnit(FixedPointText(nutrient, 6), " g/l");
}

std::string TimeReadOut(double hours) { return WithUnit(FixedPointText(hours, 0), " h"); }

std::string ChangeReadOut(double change) {
  return change == 0 ? std::string() : WithUnit(FixedPointText(change, 8), " g/l");
}

std::string ChangeReadOutExplanation() {
  return Translated("TfKelvox",
                    "ΔN: the change of the biomass over the last model minute, not over the hour "
                    "shown");
}

}  // namespace kelvox
