/*
 * Turns the field texts into names and numbers, putting defaults in for empty fields, and then
 * tests the numbers against their lower bounds. Parsing finishes before the first check runs, and
 * the result of the checks is a message that is empty on success.
 */
#include "params/parameter_checks.h"

#include "model/float_rule.h"
#include "params/number_text.h"

namespace kelvox {

namespace {
// Only a text of length zero takes the default; a blank goes to the number reading.
double FieldNumber(const std::string& text, double emptyValue) {
  return text.empty() ? emptyValue : LocaleNumberReading(text);
}
}  // namespace

void ParseParameters(const ParameterTexts& texts, bool allowZeroMaintenance,
                     std::string& bacteriaName, std::string& nutrientName, double& N0, double& S0,
                     double& r, double& a, double& gamma, double& m, std::string& errorText) {
  errorText.clear();
  bacteriaName = texts.bacteriaName.empty() ? "Some bacteria" : texts.bacteriaName;
  nutrientName = texts.nutrientName.empty() ? "some nutrient" : texts.nutrientName;
  // The default 0 fails the check for greater than 0, so an empty required field ends in that
  // field's message.
  N0 = FieldNumber(texts.bacteria, 0.0);
  S0 = FieldNumber(texts.nutrient, 0.0);
  r = FieldNumber(texts.growthRate, 0.0);
  a = FieldNumber(texts.halfSaturation, 0.0);
  gamma = FieldNumber(texts.yieldCoefficient, 0.23);
  // An empty field has to pass its own check: 0 where zero is allowed, else 0.25.
  m = FieldNumber(texts.maintenance, allowZeroMaintenance ? 0.0 : 0.25);
  errorText = CheckParameters(N0, S0, r, a, gamma, m, allowZeroMaintenance);
}

// The first failure wins: with N0 = 0 and r = 0 only the biomass is reported.
std::string CheckParameters(double N0, double S0, double r, double a, double gamma, double m,
                            bool allowZeroMaintenance) {
  if (!CheckedGreater(N0, 0.0)) return "Initial bacteria biomass must be greater than 0";
  if (!CheckedGreater(S0, 0.0)) return "Initial nutrient concentration must be greater than 0";
  if (!CheckedGreater(r, 0.0)) return "Bacteria growth rate must be greater than 0";
  if (!CheckedGreater(a, 0.0)) return "Half-saturation constant must be greater than 0";
  if (!CheckedGreater(gamma, 0.0)) return "Growth yield coefficient must be greater than 0";
  if (allowZeroMaintenance) {
    if (!CheckedGreaterOrEqual(m, 0.0))
      return "Maintenance energy must be greater than or equal to 0";
  } else if (!CheckedGreater(m, 0.0)) {
    return "Maintenance energy must be greater than 0";
  }
  return "";
}

}  // namespace kelvox
