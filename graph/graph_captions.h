#pragma once

#include <string>

namespace kelvox {

// "Growth of <bacteria> on <nutrient>."
std::string GraphTitle(const std::string& bacteriaName, const std::string& nutrientName);

// The model and its constants in the user's number notation; the maintenance
// constant appears, and the model is called extended, only when it is not 0.
std::string ModelCaption(double r, double a, double gamma, double m);

}  // namespace kelvox
