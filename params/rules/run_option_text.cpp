#include "params/rules/run_option_text.h"

#include <cmath>

#include "base/translated_text.h"
#include "model/run_options.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// A typo is bad data for these settings, reported in their own box, not a
// fault of the program.
std::string ReadNumber(const std::string& text, double& value) {
  try {
    value = LocaleNumberReading(text);
  } catch (const ConversionError& error) {
    return error.what();
  }
  return "";
}

}  // namespace

// Written so that a not-a-number fails every check.
std::string CheckEndAtHours(double hours) {
  if (!(hours >= 1 && hours <= kLongestRunSetting && std::trunc(hours) == hours)) {
    return Translated("Kelvox",
                      "The end of the run must be a whole number of hours from 1 to 10000");
  }
  return "";
}

std::string CheckLagHours(double hours) {
  if (!(hours >= 0 && hours <= kLongestRunSetting)) {
    return Translated("Kelvox", "The lag time must be from 0 to 10000 hours");
  }
  return "";
}

std::string EndAtHoursFromText(const std::string& text, std::optional<int32_t>& endAtHours) {
  if (IsBlank(text)) {
    endAtHours.reset();
    return "";
  }
  double hours = 0;
  std::string error = ReadNumber(text, hours);
  if (error.empty()) error = CheckEndAtHours(hours);
  if (error.empty()) endAtHours = static_cast<int32_t>(hours);
  return error;
}

std::string LagHoursFromText(const std::string& text, double& lagHours) {
  if (IsBlank(text)) {
    lagHours = 0;
    return "";
  }
  double hours = 0;
  std::string error = ReadNumber(text, hours);
  if (error.empty()) error = CheckLagHours(hours);
  // A typed "-0" is no lag, and is shown as 0 afterwards.
  if (error.empty()) lagHours = hours + 0.0;
  return error;
}

std::string EndAtHoursText(const std::optional<int32_t>& endAtHours) {
  return endAtHours ? GeneralNumberText(static_cast<double>(*endAtHours)) : std::string();
}

std::string LagHoursText(double lagHours) { return GeneralNumberText(lagHours); }

}  // namespace kelvox
