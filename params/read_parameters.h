#pragma once

#include <string>

#include "model/growth_parameters.h"

namespace kelvox {

// Shows the "Invalid data" box: error icon, one OK button, the message and "!".
void ShowInvalidData(const std::string& message);

// Reads the eight parameter fields of the main window into the outputs and
// checks them; a failed check is shown in the "Invalid data" box and its
// message returned in errorText (empty when all checks pass). A field that is
// no number raises ConversionError, a not-a-number reaching its check
// FloatingPointError; the outputs keep what was read up to there.
void ReadParameters(std::string& sBacteriaName, std::string& sNutrientName,
                    GrowthParameters& parameters, std::string& errorText);

// The same with the six numbers N0, S0, r, a, gamma and m as outputs of their own.
void ReadParameters(std::string& sBacteriaName, std::string& sNutrientName, double& N0, double& S0,
                    double& r, double& a, double& gamma, double& m, std::string& errorText);

}  // namespace kelvox
