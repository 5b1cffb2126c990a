#pragma once

#include "model/growth_parameters.h"

namespace kelvox {

// The culture the main window's fields hold at start: Escherichia coli on
// glucose at 37 ºC.
inline constexpr GrowthParameters kInitialParameters{0.0046, 0.6, 1.35, 0.004, 0.23, 0.25};
inline constexpr char kInitialBacteriaName[] = "Escherichia coli";
inline constexpr char kInitialNutrientName[] = "glucose at 37 ºC";

}  // namespace kelvox
