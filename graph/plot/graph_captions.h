#pragma once

#include <string>

#include "model/growth_parameters.h"

namespace kelvox {

// "Growth of <bacteria> on <nutrient>.", each name isolated for the
// bidirectional algorithm.
std::string GraphTitle(const std::string& bacteriaName, const std::string& nutrientName);

// The model and its constants in the user's number notation; the maintenance
// constant appears, and the model is called extended, only when it is not 0.
std::string ModelCaption(const GrowthParameters& parameters);

}  // namespace kelvox
