#pragma once

// The command line for worksheets and slides: options that give the culture
// and name the files to write. Reading it needs no window.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "graph/plot/graph_options.h"

namespace kelvox {

// A command line that cannot be carried out as written; what() says why, in
// the user's language.
class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number as given: its value, and its text, which decides what the window
// would do with the same text in its field.
struct NumberArgument {
  double value = 0.0;
  std::string text;

  friend bool operator==(const NumberArgument&, const NumberArgument&) = default;
};

// What a command line asks for. Whatever it leaves unset keeps the value the
// main window starts with.
struct CommandLine {
  bool help = false;
  bool version = false;
  std::optional<std::string> sampleFile;
  std::optional<std::string> bacteriaName;
  std::optional<std::string> nutrientName;
  std::optional<NumberArgument> N0, S0, r, a, gamma, m;
  // Hours, checked when the run is planned, as the window's settings are.
  std::optional<NumberArgument> lag, endAt;
  std::optional<std::string> seriesFile;  // "-" is standard output
  bool everyMinute = false;
  std::optional<std::string> graphFile;  // .png or .svg
  bool plotOnly = false;                 // without the title and the model line
  // The graph window's teaching options for the graph written; the window's
  // own settings never count here.
  GraphOptions graphOptions;

  friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// One option as --help documents it; `store` puts its value into the command
// line and raises CommandLineError for a bad one.
struct CommandLineOption {
  std::string_view name;       // "--N0"
  std::string_view shortName;  // "-h", or empty
  std::string_view valueName;  // "X", "FILE", "TEXT"; empty for a switch
  std::string_view description;
  std::string_view example;
  void (*store)(CommandLine& commandLine, std::string_view name, const std::string& value);
};

// Every option, in the order --help lists them.
std::span<const CommandLineOption> CommandLineOptions();

// Whether the arguments after the program's name are meant for this command
// line: all but an empty list and a list of Qt's own options (-style fusion,
// -platform xcb), which belong to the window. A typo, a positional argument
// and a one-dash option are the command line's, which refuses them.
bool AsksForCommandLine(const std::vector<std::string>& arguments);

// Whether the arguments ask for a picture, which needs Qt's painting; the
// other command lines need no GUI.
bool AsksForPicture(const std::vector<std::string>& arguments);

// Reads the arguments that follow the program's name, each option as
// "--name value" or "--name=value"; a later option overrides an earlier one.
// Raises CommandLineError for an unknown option (a Kelvox option with one dash
// gets "did you mean"), an argument that is no option, a missing value, a
// number that does not read as a finite number with a decimal point, an
// unknown picture type, the series and the graph named as one file, and a
// command line that asks for nothing to be written, unless it asks for --help
// or --version.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// "Usage: kelvox [OPTION]...", the first line of the help, in the user's
// language.
std::string CommandLineUsage();

// The text --help prints, in the user's language.
std::string CommandLineHelp();

}  // namespace kelvox
