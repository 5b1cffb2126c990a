#pragma once

#include <string>

#include "cli/arguments/command_line.h"
#include "model/growth_parameters.h"
#include "model/run_options.h"

namespace kelvox {

// The culture a command line asks for, as the main window would hold it.
struct RequestedCulture {
  std::string bacteriaName;
  std::string nutrientName;
  GrowthParameters parameters;
  // The maintenance constant as its field would show it, which decides
  // whether the graph labels the largest biomass.
  std::string maintenanceText;

  friend bool operator==(const RequestedCulture&, const RequestedCulture&) = default;
};

// The window's initial values, then the sample file's, then the options'.
// Raises SampleFileError when the sample file cannot be read.
RequestedCulture CultureOf(const CommandLine& commandLine);

// The lag and the end of the run a command line asks for, none unless given.
// Raises InvalidDataError with the message the window's settings give for a
// value out of range.
RunOptions RunOptionsOf(const CommandLine& commandLine);

}  // namespace kelvox
