/*
 * Fills the growth model's inputs from field texts, then judges them in a fixed order. Parsing and
 * checking are separate steps, so numbers already in hand can be checked without any text. Refused
 * values stay in the outputs, so a caller has to look at the error text before using them.
 */
#include "params/rules/parameter_checks.h"

#include "base/translated_text.h"
#include "model/float_rule.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {
double FieldNumber(const std::string& text, double emptyValue) {
  // Only a text of length zero takes the default; one of blanks goes to the reader, which raises
  // ConversionError.
  return text.empty() ? emptyValue : LocaleNumberReading(text);
}
}  // namespace

void ParseParameters(const ParameterTexts& texts, bool allowZeroMaintenance,
                     std::string& bacteriaName, std::string& nutrientName,
                     GrowthParameters& parameters, std::string& errorText) {
  errorText.clear();
  bacteriaName =
      texts.bacteriaName.empty() ? Translated("Kelvox", "Some bacteria") : texts.bacteriaName;
  nutrientName =
      texts.nutrientName.empty() ? Translated("Kelvox", "some nutrient") : texts.nutrientName;
  // An empty text here becomes 0, which the greater-than-0 check then refuses, so these four
  // fields are in effect required.
  parameters.N0 = FieldNumber(texts.bacteria, 0.0);
  parameters.S0 = FieldNumber(texts.nutrient, 0.0);
  parameters.r = FieldNumber(texts.growthRate, 0.0);
  parameters.a = FieldNumber(texts.halfSaturation, 0.0);
  parameters.gamma = FieldNumber(texts.yieldCoefficient, 0.23);
  // An empty maintenance becomes 0 only where the check lets 0 pass, else 0.25.
  parameters.m = FieldNumber(texts.maintenance, allowZeroMaintenance ? 0.0 : 0.25);
  errorText = CheckParameters(parameters, allowZeroMaintenance);
}

std::string CheckParameters(const GrowthParameters& p, bool allowZeroMaintenance) {
  if (!CheckedGreater(p.N0, 0.0))
    return Translated("Kelvox", "Initial bacteria biomass must be greater than 0");
  if (!CheckedGreater(p.S0, 0.0))
    return Translated("Kelvox", "Initial nutrient concentration must be greater than 0");
  if (!CheckedGreater(p.r, 0.0))
    return Translated("Kelvox", "Bacteria growth rate must be greater than 0");
  if (!CheckedGreater(p.a, 0.0))
    return Translated("Kelvox", "Half-saturation constant must be greater than 0");
  if (!CheckedGreater(p.gamma, 0.0))
    return Translated("Kelvox", "Growth yield coefficient must be greater than 0");
  if (allowZeroMaintenance) {
    if (!CheckedGreaterOrEqual(p.m, 0.0))
      return Translated("Kelvox", "Maintenance energy must be greater than or equal to 0");
  } else if (!CheckedGreater(p.m, 0.0)) {
    return Translated("Kelvox", "Maintenance energy must be greater than 0");
  }
  return "";
}

}  // namespace kelvox
