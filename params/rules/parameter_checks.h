#pragma once

#include <string>

#include "model/growth_parameters.h"

namespace kelvox {

// The texts of the eight parameter fields of the main window, as typed.
struct ParameterTexts {
  std::string bacteriaName;
  std::string nutrientName;
  std::string bacteria;
  std::string nutrient;
  std::string growthRate;
  std::string halfSaturation;
  std::string yieldCoefficient;
  std::string maintenance;
};

// Turns the field texts into the model's inputs: empty fields get their
// defaults, numbers are read in the user's notation (ConversionError stops the
// reading, leaving that field's output and the later ones unchanged). All
// eight are stored before the checks; errorText is the message of the first
// failing check, empty when all pass. A not-a-number reaching a check raises
// FloatingPointError ("Invalid floating point operation").
void ParseParameters(const ParameterTexts& texts, bool allowZeroMaintenance,
                     std::string& bacteriaName, std::string& nutrientName,
                     GrowthParameters& parameters, std::string& errorText);

// The message of the first failing check of the six numbers, empty when all pass.
std::string CheckParameters(const GrowthParameters& parameters, bool allowZeroMaintenance);

}  // namespace kelvox
