#pragma once

#include <string>

#include "model/growth_parameters.h"

namespace kelvox {

// Reads the eight parameter fields of the main window into the outputs and
// checks them: a failed check raises InvalidDataError with its message. A field
// that is no number raises ConversionError, a not-a-number reaching its check
// FloatingPointError. The outputs keep what was read up to there; all eight are
// read before the checks.
void ReadParameters(std::string& bacteriaName, std::string& nutrientName,
                    GrowthParameters& parameters);

// The same with the six numbers N0, S0, r, a, gamma and m as outputs of their
// own, and a failed check shown in the "Invalid data" box here and its message
// returned in errorText (empty when all checks pass).
void ReadParameters(std::string& sBacteriaName, std::string& sNutrientName, double& N0, double& S0,
                    double& r, double& a, double& gamma, double& m, std::string& errorText);

}  // namespace kelvox
