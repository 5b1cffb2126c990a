/*
 * Turns the parsed command line into the data of a run: CultureOf layers names and parameters,
 * later sources overwriting earlier ones, and RunOptionsOf checks and converts the times. Both
 * leave the command line unchanged, and an option that was not given leaves the value beneath it
 * alone.
 */
#include "cli/arguments/requested_culture.h"

#include "base/invalid_data_error.h"
#include "params/rules/initial_values.h"
#include "params/rules/number_text.h"
#include "params/rules/run_option_text.h"
#include "params/rules/sample_file.h"

namespace kelvox {

namespace {

void Override(double& value, const std::optional<NumberArgument>& argument) {
  if (argument) value = argument->value;
}

// An empty message means the value passed; the first one that isn't ends the conversion, so a bad
// lag is reported before a bad end.
void Check(const std::string& message) {
  if (!message.empty()) throw InvalidDataError(message);
}

}  // namespace

RequestedCulture CultureOf(const CommandLine& commandLine) {
  RequestedCulture culture{kInitialBacteriaName, kInitialNutrientName, kInitialParameters,
                           RoundTripNumberText(kInitialParameters.m)};
  GrowthParameters& p = culture.parameters;
  if (commandLine.sampleFile) {
    // Handed only the names, r and a, so N0, S0, gamma and m come from the initial values or the
    // options.
    ReadSampleFile(*commandLine.sampleFile, culture.bacteriaName, culture.nutrientName, p.r, p.a);
  }
  if (commandLine.bacteriaName) culture.bacteriaName = *commandLine.bacteriaName;
  if (commandLine.nutrientName) culture.nutrientName = *commandLine.nutrientName;
  Override(p.N0, commandLine.N0);
  Override(p.S0, commandLine.S0);
  Override(p.r, commandLine.r);
  Override(p.a, commandLine.a);
  Override(p.gamma, commandLine.gamma);
  Override(p.m, commandLine.m);
  if (commandLine.m) culture.maintenanceText = commandLine.m->text;
  return culture;
}

RunOptions RunOptionsOf(const CommandLine& commandLine) {
  RunOptions options;
  if (commandLine.lag) {
    Check(CheckLagHours(commandLine.lag->value));
    // "-0" is no lag, as in the window.
    options.lagHours = commandLine.lag->value + 0.0;
  }
  if (commandLine.endAt) {
    Check(CheckEndAtHours(commandLine.endAt->value));
    // The cast drops a fraction and is undefined outside int32_t's range, so the check comes
    // first.
    options.endAtHours = static_cast<int32_t>(commandLine.endAt->value);
  }
  return options;
}

}  // namespace kelvox
