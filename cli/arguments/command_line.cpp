/*
 * Turns the program's arguments into a CommandLine record, tells whether they ask for the command
 * line at all, and writes the help text. One table of options drives both parsing and help: a row
 * holds the names, the placeholder of the value, the description, an example and the function that
 * stores the value. ParseCommandLine goes from left to right, finds the row of an argument,
 * settles its value, calls the row's store function, and checks the combinations once all are
 * stored. What it refuses leaves as a CommandLineError with a translated message. Qt's own options
 * sit in a second table that only AsksForCommandLine consults; ParseCommandLine refuses them as
 * unknown.
 */
#include "cli/arguments/command_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "base/translated_text.h"
#include "graph/plot/image_format.h"
#include "params/rules/initial_values.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {

// Numbers are read as the window's fields read them, blanks around them
// allowed, but with "." as the only decimal mark, so that a command line means
// the same in every locale. A value that is not finite would stop the run with
// nothing but "Invalid floating point operation"; it is no number here.
NumberArgument ReadNumber(std::string_view name, const std::string& text) {
  double value = 0.0;
  try {
    value = LocaleNumberReading(text, NumberSeparators{".", ""});
  } catch (const ConversionError&) {
    // NaN marks text that could not be read, so that it meets the same test and the same message
    // as an infinite value.
    value = std::nan("");
  }
  if (!std::isfinite(value)) {
    throw CommandLineError(WithArguments(
        Translated("Kelvox",
                   "%1: \"%2\" is not a number; write it with a decimal point, as in 0.25"),
        {std::string(name), text}));
  }
  // The text goes along exactly as typed, beside the number read from it.
  return {value, text};
}

// The field is a template argument, so each instantiation is a plain function with one common
// signature and fits the table's store column. The field stays empty until its option is given,
// which keeps "--m 0" apart from no --m at all. An option given twice keeps the later value.
template <std::optional<NumberArgument> CommandLine::*Field>
void StoreNumber(CommandLine& commandLine, std::string_view name, const std::string& value) {
  // ReadNumber throws before the assignment, so a bad number leaves the field as it was.
  commandLine.*Field = ReadNumber(name, value);
}

// Takes the text unchecked. With "--name=" the field holds an empty text, which still counts as
// given.
template <std::optional<std::string> CommandLine::*Field>
void StoreText(CommandLine& commandLine, std::string_view, const std::string& value) {
  commandLine.*Field = value;
}

// Ignores the value, because ParseCommandLine has already refused one written after "=". It can
// only turn the switch on, so repeating a switch changes nothing.
template <bool CommandLine::*Field>
void StoreSwitch(CommandLine& commandLine, std::string_view, const std::string&) {
  commandLine.*Field = true;
}

// The ending is checked while parsing, so a wrong one is reported before any run is planned. Only
// the name is kept here, not the format found.
void StoreGraphFile(CommandLine& commandLine, std::string_view name, const std::string& value) {
  if (!ImageFormatOf(value)) {
    throw CommandLineError(
        WithArguments(Translated("Kelvox", "%1: \"%2\" ends neither in .png nor in .svg"),
                      {std::string(name), value}));
  }
  commandLine.graphFile = value;
}

// Writes into the same graphOptions as --log, each to its own member, so the two combine in either
// order.
void StoreUnits(CommandLine& commandLine, std::string_view name, const std::string& value) {
  const std::optional<GraphUnits> units = UnitsNamed(value);
  if (!units) {
    throw CommandLineError(WithArguments(
        Translated("Kelvox", "%1: \"%2\" is neither design nor real"), {std::string(name), value}));
  }
  commandLine.graphOptions.units = *units;
}

// A store function of its own, since StoreSwitch reaches only direct members of CommandLine and
// this flag lies one level deeper, in graphOptions.
void StoreLogScale(CommandLine& commandLine, std::string_view, const std::string&) {
  commandLine.graphOptions.logBiomass = true;
}

// New options go here; --help lists them in this order.
constexpr std::array kOptions{
    CommandLineOption{"--sample", "", "FILE",
                      QT_TRANSLATE_NOOP("Kelvox",
                                        "Take the bacteria, the nutrient, r and a from a sample "
                                        "file, as the Samples button does."),
                      "--sample samples/Pseudomonas_putida_phenol.txt",
                      StoreText<&CommandLine::sampleFile>},
    CommandLineOption{"--name", "", "TEXT",
                      QT_TRANSLATE_NOOP("Kelvox", "The name of the bacteria."),
                      "--name \"E. coli K-12\"", StoreText<&CommandLine::bacteriaName>},
    CommandLineOption{"--nutrient", "", "TEXT",
                      QT_TRANSLATE_NOOP("Kelvox", "The description of the nutrient."),
                      "--nutrient \"lactose at 30 ºC\"", StoreText<&CommandLine::nutrientName>},
    CommandLineOption{"--N0", "", "X", QT_TRANSLATE_NOOP("Kelvox", "Initial biomass N0, in g/l."),
                      "--N0 0.01", StoreNumber<&CommandLine::N0>},
    CommandLineOption{"--S0", "", "X",
                      QT_TRANSLATE_NOOP("Kelvox", "Initial nutrient concentration S0, in g/l."),
                      "--S0 1.5", StoreNumber<&CommandLine::S0>},
    CommandLineOption{"--r", "", "X",
                      QT_TRANSLATE_NOOP("Kelvox", "Maximal growth rate r, per hour."), "--r 0.9",
                      StoreNumber<&CommandLine::r>},
    CommandLineOption{"--a", "", "X",
                      QT_TRANSLATE_NOOP("Kelvox", "Half-saturation constant a, in g/l."),
                      "--a 0.012", StoreNumber<&CommandLine::a>},
    CommandLineOption{"--yield", "", "X",
                      QT_TRANSLATE_NOOP("Kelvox", "Growth yield coefficient (gamma)."),
                      "--yield 0.5", StoreNumber<&CommandLine::gamma>},
    CommandLineOption{"--m", "", "X",
                      QT_TRANSLATE_NOOP("Kelvox", "Maintenance energy constant m; 0 is allowed."),
                      "--m 0", StoreNumber<&CommandLine::m>},
    CommandLineOption{"--lag", "", "H",
                      QT_TRANSLATE_NOOP("Kelvox",
                                        "Lag phase: for the first H hours the bacteria do not "
                                        "grow, as with Settings > Lag phase; 0 for none."),
                      "--lag 2", StoreNumber<&CommandLine::lag>},
    CommandLineOption{"--end-at", "", "H",
                      QT_TRANSLATE_NOOP("Kelvox",
                                        "End the run at H hours (a whole number from 1 to 10000) "
                                        "when it would last longer, as with Settings > End the "
                                        "run at."),
                      "--end-at 24", StoreNumber<&CommandLine::endAt>},
    CommandLineOption{"--series", "", "FILE",
                      QT_TRANSLATE_NOOP("Kelvox",
                                        "Write the run as CSV, one row per simulated hour, with the "
                                        "model's values; - writes to standard output."),
                      "--series run.csv", StoreText<&CommandLine::seriesFile>},
    CommandLineOption{
        "--every-minute", "", "",
        QT_TRANSLATE_NOOP("Kelvox", "With --series: one row per model minute instead."),
        "--series run.csv --every-minute", StoreSwitch<&CommandLine::everyMinute>},
    CommandLineOption{"--graph", "", "FILE",
                      QT_TRANSLATE_NOOP("Kelvox",
                                        "Write the Graph window's picture with its title and "
                                        "model line: PNG (1140 x 686 pixels) or SVG, by the "
                                        "file's extension."),
                      "--graph growth.png", StoreGraphFile},
    CommandLineOption{"--plot-only", "", "",
                      QT_TRANSLATE_NOOP("Kelvox",
                                        "With --graph: the plot alone (1140 x 600 pixels), "
                                        "without the title and the model line."),
                      "--graph growth.png --plot-only", StoreSwitch<&CommandLine::plotOnly>},
    CommandLineOption{"--units", "", "design|real",
                      QT_TRANSLATE_NOOP("Kelvox",
                                        "With --graph: design, the default, draws the window's "
                                        "normalised graph; real draws biomass and nutrient in g/l "
                                        "on two axes over hours, with round ticks and a grid, as "
                                        "the Graph window's \"Real units\" option does."),
                      "--graph growth.png --units real", StoreUnits},
    CommandLineOption{"--log", "", "",
                      QT_TRANSLATE_NOOP("Kelvox",
                                        "With --graph: the biomass axis in decades, with the slope "
                                        "mu(S0) - m and the doubling time of the culture at its "
                                        "start, as the Graph window's \"Log scale\" option does."),
                      "--graph growth.svg --units real --log", StoreLogScale},
    CommandLineOption{"--help", "-h", "", QT_TRANSLATE_NOOP("Kelvox", "Show this text and exit."),
                      "--help", StoreSwitch<&CommandLine::help>},
    CommandLineOption{"--version", "-v", "",
                      QT_TRANSLATE_NOOP("Kelvox", "Show the program's name and version and exit."),
                      "--version", StoreSwitch<&CommandLine::version>},
};

// Gives the row whose long or short name equals the whole of `name`, or null. A name with "=VALUE"
// still attached finds nothing, so callers cut that off first. The pointer leads into the constant
// table and stays valid for the whole program.
const CommandLineOption* FindOption(std::string_view name) {
  const auto found =
      std::find_if(kOptions.begin(), kOptions.end(), [name](const CommandLineOption& o) {
        // Rows without a short name hold an empty one; the check for that keeps an empty argument
        // from matching them.
        return o.name == name || (!o.shortName.empty() && o.shortName == name);
      });
  return found == kOptions.end() ? nullptr : &*found;
}

// How a Qt option takes its value: none, the next argument, or after "="; the
// style options take either.
enum class QtValue { kNone, kNext, kJoined, kNextOrJoined };

// The name is written with its single dash and compared as it stands, so "--platform" is not taken
// for "-platform".
struct QtOption {
  std::string_view name;
  QtValue value;
};

// The options that QGuiApplication and QApplication document, and those of
// the X11 platform; they go to the window.
constexpr std::array kQtOptions{
    QtOption{"-platform", QtValue::kNext},       QtOption{"-platformpluginpath", QtValue::kNext},
    QtOption{"-platformtheme", QtValue::kNext},  QtOption{"-plugin", QtValue::kNext},
    QtOption{"-qmljsdebugger", QtValue::kJoined}, QtOption{"-qwindowgeometry", QtValue::kNext},
    QtOption{"-qwindowicon", QtValue::kNext},    QtOption{"-qwindowtitle", QtValue::kNext},
    QtOption{"-reverse", QtValue::kNone},        QtOption{"-session", QtValue::kNext},
    QtOption{"-display", QtValue::kNext},        QtOption{"-geometry", QtValue::kNext},
    QtOption{"-style", QtValue::kNextOrJoined},  QtOption{"-stylesheet", QtValue::kNextOrJoined},
    QtOption{"-widgetcount", QtValue::kNone},
};

// How many arguments from `i` on make one Qt option with its value; 0 when
// the argument is none.
std::size_t QtOptionLength(const std::vector<std::string>& arguments, std::size_t i) {
  // `i` must be a valid index; it is not checked here.
  const std::string& argument = arguments[i];
  for (const QtOption& option : kQtOptions) {
    // An option of the kind kNextOrJoined sets both flags: "-style fusion" counts as two
    // arguments, "-style=fusion" as one.
    const bool next = option.value == QtValue::kNext || option.value == QtValue::kNextOrJoined;
    const bool joined =
        option.value == QtValue::kJoined || option.value == QtValue::kNextOrJoined;
    if (argument == option.name) {
      // A value missing at the end is Qt's to report.
      return next ? std::min<std::size_t>(2, arguments.size() - i) : 1;
    }
    // The character after the name must be "=", because one name can begin another:
    // "-stylesheet=a.css" starts with "-style", but its next character is "s", so the search goes
    // on to the row of -stylesheet. The size test comes first and keeps that index inside the
    // text.
    if (joined && argument.size() > option.name.size() && argument.starts_with(option.name) &&
        argument[option.name.size()] == '=') {
      return 1;
    }
  }
  return 0;
}

// The same files under two names: one file, or one name not yet taken.
bool NameTheSameFile(const std::string& first, const std::string& second) {
  // The overloads that take an error code are used throughout, so trouble with the file system is
  // not thrown as a filesystem_error.
  std::error_code error;
  if (std::filesystem::exists(first, error) && std::filesystem::exists(second, error)) {
    // Compares the files themselves, so two links to one file count as the same whatever their
    // names. A comparison that fails counts as different.
    return std::filesystem::equivalent(first, second, error) && !error;
  }
  // A file that does not exist yet has no identity to compare, so its full path stands in:
  // "run.svg" and "./run.svg" both become the current directory followed by "run.svg". The name is
  // made absolute first, because weakly_canonical may leave a relative name relative when no part
  // of it exists.
  const auto whole = [](const std::string& name) {
    std::error_code ignored;
    return std::filesystem::weakly_canonical(std::filesystem::absolute(name, ignored), ignored);
  };
  return whole(first) == whole(second);
}

// The message for an argument that is no option of the command line.
std::string NotAnOption(const std::string& argument) {
  // A lone "-" belongs here too: it means something only as a value, as in "--series -", and
  // ParseCommandLine takes that up together with its option.
  if (!argument.starts_with("-") || argument == "-") {
    return WithArguments(
        Translated("Kelvox", "unexpected argument \"%1\"; options begin with --"), {argument});
  }
  // Without "=", find gives npos and substr keeps the whole argument.
  const std::string name = argument.substr(0, argument.find('='));
  // One more dash is tried in case a long option was typed with a single one: "-graph=run.png" is
  // cut to "-graph", and "--graph" is found and suggested.
  if (const CommandLineOption* meant = FindOption("-" + name)) {
    return WithArguments(Translated("Kelvox", "unknown option \"%1\"; did you mean %2?"),
                         {name, std::string(meant->name)});
  }
  return WithArguments(Translated("Kelvox", "unknown option \"%1\""), {name});
}

}  // namespace

std::span<const CommandLineOption> CommandLineOptions() { return kOptions; }

// True as soon as one argument is not Qt's; an empty list gives false. The list must not hold the
// program's own name, which would count as such an argument.
bool AsksForCommandLine(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size();) {
    const std::size_t length = QtOptionLength(arguments, i);
    if (length == 0) return true;
    // Steps over an option together with its value, so that "offscreen" in "-platform offscreen"
    // is not examined by itself. The length is at least 1 here, so the loop moves on.
    i += length;
  }
  return false;
}

// Looks at the plain text without parsing, so it answers without an error even for a line that
// ParseCommandLine would refuse. The "=" in the prefix keeps out longer names that merely begin
// with "--graph".
bool AsksForPicture(const std::vector<std::string>& arguments) {
  return std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
    return argument == "--graph" || argument.starts_with("--graph=");
  });
}

// The first error ends the parsing by exception, so a caller gets either a complete, checked
// record or none.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine commandLine;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Arguments with two dashes pass on to be split at "=". The others must match a short name
    // whole, so "-h" is accepted and "-h=1" is refused here.
    if (!argument.starts_with("--") && FindOption(argument) == nullptr) {
      throw CommandLineError(NotAnOption(argument));
    }
    // Only the first "=" divides, so "--name=a=b" gives the value "a=b".
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const CommandLineOption* option = FindOption(name);
    if (option == nullptr) {
      throw CommandLineError(WithArguments(Translated("Kelvox", "unknown option \"%1\""), {name}));
    }
    std::string value;
    // An empty placeholder marks a switch. Its store function then receives an empty value.
    if (option->valueName.empty()) {
      if (equals != std::string::npos) {
        throw CommandLineError(WithArguments(Translated("Kelvox", "%1 takes no value"), {name}));
      }
    } else if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // The next argument is the value even when it begins with "-", as in
      // --m -1 or --series -.
      value = arguments[++i];
    } else {
      // Reached only when the option is the last argument and has no "=".
      throw CommandLineError(WithArguments(Translated("Kelvox", "%1 needs a value: %1 %2"),
                                           {name, std::string(option->valueName)}));
    }
    // The table's name is passed on, not the one typed, so messages from the store functions show
    // the long form.
    option->store(commandLine, option->name, value);
  }
  // Must come before the checks below, or "--help" alone would be refused for having nothing to
  // write. Values stored earlier have been checked all the same: "--N0 x --help" still fails.
  if (commandLine.help || commandLine.version) return commandLine;
  if (!commandLine.seriesFile && !commandLine.graphFile) {
    throw CommandLineError(
        Translated("Kelvox", "nothing to write: give --series FILE or --graph FILE (see --help)"));
  }
  if (commandLine.everyMinute && !commandLine.seriesFile) {
    throw CommandLineError(Translated("Kelvox", "--every-minute needs --series FILE"));
  }
  if (commandLine.plotOnly && !commandLine.graphFile) {
    throw CommandLineError(Translated("Kelvox", "--plot-only needs --graph FILE"));
  }
  // Compares the values, not which options were typed, so a setting equal to its default passes
  // without --graph. A further member of GraphOptions falls under this check if its comparison
  // covers it.
  if (commandLine.graphOptions != GraphOptions{} && !commandLine.graphFile) {
    throw CommandLineError(Translated("Kelvox", "--units real and --log need --graph FILE"));
  }
  // One of the two would overwrite the other.
  if (commandLine.seriesFile && commandLine.graphFile && *commandLine.seriesFile != "-" &&
      NameTheSameFile(*commandLine.seriesFile, *commandLine.graphFile)) {
    // A series sent to "-" does not get here, since standard output is no file that the graph
    // could share.
    throw CommandLineError(
        WithArguments(Translated("Kelvox", "--series and --graph name the same file \"%1\""),
                      {*commandLine.graphFile}));
  }
  return commandLine;
}

std::string CommandLineUsage() { return Translated("Kelvox", "Usage: kelvox [OPTION]..."); }

// The starting values are taken from the initial parameters and names when the text is made, so a
// change to those shows up here by itself.
std::string CommandLineHelp() {
  const auto number = [](double x) { return RoundTripNumberText(x); };
  const GrowthParameters& p = kInitialParameters;
  std::string help =
      CommandLineUsage() + "\n" +
      Translated("Kelvox",
                 "A classroom simulation of bacterial growth on one nutrient.\n"
                 "\n"
                 "Without options Kelvox opens its window. With --series or --graph it plans the\n"
                 "run as Start does, writes the files and exits; no window opens and no display\n"
                 "is needed.\n") +
      "\n" +
      WithArguments(
          Translated(
              "Kelvox",
              "The culture starts as the window's fields do: %1 on %2,\n"
              "N0 %3, S0 %4, r %5, a %6, yield %7, m %8. A sample file replaces the names,\n"
              "r and a; the options below replace single values, whatever their order.\n"
              "Numbers take a decimal point, whatever the regional settings. The values are\n"
              "checked as Start checks them, zero maintenance allowed.\n"),
          {std::string(kInitialBacteriaName), std::string(kInitialNutrientName), number(p.N0),
           number(p.S0), number(p.r), number(p.a), number(p.gamma), number(p.m)}) +
      Translated("Kelvox",
                 "The window's settings of the lag and the end of the run do not apply here:\n"
                 "give --lag and --end-at.\n") +
      "\n" + Translated("Kelvox", "Options (--option VALUE or --option=VALUE):") + "\n";
  // Each row gives three parts: the usage, such as "  -h, --help" or "  --N0 X", then the
  // description and the example, indented further.
  for (const CommandLineOption& option : kOptions) {
    std::string usage = "  ";
    if (!option.shortName.empty()) usage += std::string(option.shortName) + ", ";
    usage += std::string(option.name);
    if (!option.valueName.empty()) usage += " " + std::string(option.valueName);
    // data() passes no length, so a description in the table must be a whole literal with its
    // closing zero, not a part cut from a longer text.
    help += usage + "\n      " + Translated("Kelvox", option.description.data()) + "\n      " +
            WithArguments(Translated("Kelvox", "Example: %1"), {std::string(option.example)}) +
            "\n";
  }
  // The exit statuses are only described here; the code that ends the program has to keep to them.
  // The example commands stay outside Translated, so they read the same in every language.
  help +=
      "\n" +
      Translated("Kelvox",
                 "Messages go to standard error. Exit status: 0 when everything was written;\n"
                 "1 for invalid data or a sample file that cannot be read, and then no file is\n"
                 "written, or for a file that cannot be written; 2 for a wrong command line.\n") +
      "\n" + Translated("Kelvox", "Examples:") +
      "\n"
      "  kelvox --series run.csv\n"
      "  kelvox --sample samples/Zymomonas_mobilis_glucose.txt --m 0 --graph zymomonas.svg\n"
      "  kelvox --N0 0.01 --S0 2 --series - --every-minute > minutes.csv\n"
      "  kelvox --sample samples/Escherichia_coli_glucose_37.txt --units real --log "
      "--graph coli.png\n"
      "  kelvox --lag 2 --end-at 24 --graph lag.png\n";
  return help;
}

}  // namespace kelvox
