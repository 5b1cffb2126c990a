#pragma once

// What a screen reader says for the pictures of the program: the culture area
// with its bacteria and nutrient bar, and the growth graph.

#include <cstdint>
#include <string>

#include "model/run_summary.h"

namespace kelvox {

// The share of the nutrient bar that is green, in whole percent, rounded half
// to even; 0 for a bar without width.
int32_t NutrientPercent(int32_t barWidth, int32_t fullWidth);

// "24 bacteria shown, nutrient 100 % left"; one picture is "1 bacterium", none
// "no bacteria".
std::string CultureDescription(int32_t picturesShown, int32_t nutrientPercent);

// The curves of the graph in words, in the user's number notation: where the
// biomass peaks and when the nutrient runs out.
std::string GraphDescription(const RunSummary& summary);

}  // namespace kelvox
