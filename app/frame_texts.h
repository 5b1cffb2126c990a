#pragma once

// The texts of one frame of the culture animation, in the user's number
// notation: the four read-outs and what ΔN means.

#include <string>

namespace kelvox {

// N with 8 decimals and its unit: "0,00460000 g/l".
std::string BiomassReadOut(double biomass);

// S with 6 decimals and its unit: "0,600000 g/l".
std::string NutrientReadOut(double nutrient);

// The simulated hours, whole: "43 h".
std::string TimeReadOut(double hours);

// The change of N with 8 decimals and its unit; empty for a change of exactly
// 0, so that a steady culture shows nothing rather than a row of zeros.
std::string ChangeReadOut(double change);

// What the read-out ΔN and its label explain when pointed at: what the change
// is taken over.
std::string ChangeReadOutExplanation();

}  // namespace kelvox
