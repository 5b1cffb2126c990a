/*
 * Tests the way from the arguments to the culture and the run options they ask for. Several groups
 * are tables: a row holds a name, the arguments and the expected outcome, and one test body runs
 * for each row. ParseCommandLine is tested for its values and its refusals, AsksForCommandLine for
 * the choice between command line and window, and CultureOf and RunOptionsOf for what they make of
 * a parsed command line. The checks of the help text and the manual page loop over
 * CommandLineOptions, so an option added to that list is checked as well.
 */
#include "cli/arguments/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "base/invalid_data_error.h"
#include "base/translated_text.h"
#include "cli/arguments/requested_culture.h"
#include "model/run_options.h"
#include "params/rules/sample_file.h"
#include "tests/core/cultures.h"
#include "tests/core/row_name.h"
#include "tests/core/source_files.h"

namespace kelvox {
namespace {

using Arguments = std::vector<std::string>;

// Fills in the command line by hand, without the parser, for a test that needs nothing but an
// output.
CommandLine SeriesTo(const std::string& file) {
  CommandLine commandLine;
  commandLine.seriesFile = file;
  return commandLine;
}

// ---- Command lines that read ------------------------------------------------

struct ParseCase {
  // googletest wants the test names of a table to be distinct and free of blanks and punctuation,
  // so the rows keep to letters and digits.
  const char* name;
  Arguments arguments;
  CommandLine expected;
};

// googletest finds PrintTo by argument-dependent lookup when it prints a parameter, so a failing
// row is shown by its name and not as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// Starts from a default CommandLine and lets `expect` set the members that the arguments should
// change. A row thus states only the difference, and the other members are expected to keep their
// defaults. The lambdas in the table capture nothing, which is what lets them convert to a plain
// function pointer.
ParseCase Case(const char* name, Arguments arguments, void (*expect)(CommandLine&)) {
  CommandLine expected;
  expect(expected);
  return {name, std::move(arguments), expected};
}

class ParsedCommandLines : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsedCommandLines, GiveTheirValues) {
  EXPECT_EQ(ParseCommandLine(GetParam().arguments), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ParsedCommandLines,
    testing::Values(
        Case("SeriesOnly", {"--series", "run.csv"},
             [](CommandLine& c) { c.seriesFile = "run.csv"; }),
        Case("ValueAfterEquals", {"--series=run.csv", "--N0=0.01"},
             [](CommandLine& c) {
               c.seriesFile = "run.csv";
               // A NumberArgument holds the text as typed beside the value. The text matters
               // later: the requested culture carries m as "0.0" when it was typed so.
               c.N0 = NumberArgument{0.01, "0.01"};
             }),
        // As the window's fields read them.
        Case("BlanksAroundNumbers", {"--N0", " 0.01", "--S0", "0.6 ", "--r=\t1.35\n", "--series", "-"},
             [](CommandLine& c) {
               // The number is read without the blanks, but the text keeps them.
               c.N0 = NumberArgument{0.01, " 0.01"};
               c.S0 = NumberArgument{0.6, "0.6 "};
               c.r = NumberArgument{1.35, "\t1.35\n"};
               c.seriesFile = "-";
             }),
        Case("StandardOutputAndNegativeNumber", {"--m", "-1", "--series", "-"},
             [](CommandLine& c) {
               // Both "-1" and "-" begin with a dash and are still taken as the values of the
               // options before them.
               c.m = NumberArgument{-1.0, "-1"};
               c.seriesFile = "-";
             }),
        Case("LaterOptionWins", {"--m", "0", "--graph", "g.png", "--m", "0.5"},
             [](CommandLine& c) {
               // A repeated option is no error: the later value and its text replace the earlier
               // ones.
               c.m = NumberArgument{0.5, "0.5"};
               c.graphFile = "g.png";
             }),
        Case("EverythingOnce",
             {"--sample", "s.txt",   "--name",         "E. coli", "--nutrient", "lactose",
              "--N0",     "1e-3",    "--S0",           "2",       "--r",        ".9",
              "--a",      "0.012",   "--yield",        "0.5",     "--m",        "0",
              "--series", "out.csv", "--every-minute", "--graph", "out.SVG"},
             [](CommandLine& c) {
               c.sampleFile = "s.txt";
               c.bacteriaName = "E. coli";
               c.nutrientName = "lactose";
               c.N0 = NumberArgument{0.001, "1e-3"};
               c.S0 = NumberArgument{2.0, "2"};
               c.r = NumberArgument{0.9, ".9"};
               c.a = NumberArgument{0.012, "0.012"};
               c.gamma = NumberArgument{0.5, "0.5"};
               c.m = NumberArgument{0.0, "0"};
               c.seriesFile = "out.csv";
               c.everyMinute = true;
               // The ending of the graph file is accepted in capitals too. The text "out.SVG" is
               // kept as typed.
               c.graphFile = "out.SVG";
             }),
        Case("LagAndEndAt", {"--lag", "1.5", "--end-at=24", "--graph", "g.png"},
             [](CommandLine& c) {
               c.lag = NumberArgument{1.5, "1.5"};
               // The end is still a plain number at this stage. Whether it is a whole number of
               // hours within the limits is left to RunOptionsOf, so "--end-at 2.5" parses and is
               // refused there.
               c.endAt = NumberArgument{24.0, "24"};
               c.graphFile = "g.png";
             }),
        Case("EmptyNameIsAName", {"--name", "", "--graph", "g.png"},
             [](CommandLine& c) {
               c.bacteriaName = "";
               c.graphFile = "g.png";
             }),
        Case("RealUnitsAndLogForTheGraph", {"--graph", "g.png", "--units", "real", "--log"},
             [](CommandLine& c) {
               c.graphFile = "g.png";
               c.graphOptions.units = GraphUnits::kReal;
               c.graphOptions.logBiomass = true;
             }),
        Case("LogInDesignUnits", {"--log", "--units=design", "--graph", "g.svg"},
             [](CommandLine& c) {
               // No units are set here because design units are the default. The row also shows
               // that the logarithmic axis does not depend on real units.
               c.graphFile = "g.svg";
               c.graphOptions.logBiomass = true;
             }),
        Case("DesignUnitsAskNothingOfTheSeries", {"--units", "design", "--series", "-"},
             [](CommandLine& c) { c.seriesFile = "-"; }),
        Case("HelpNeedsNoOutput", {"--help"}, [](CommandLine& c) { c.help = true; }),
        Case("ShortHelp", {"-h"}, [](CommandLine& c) { c.help = true; }),
        Case("ShortVersion", {"-v"}, [](CommandLine& c) { c.version = true; })),
    RowName<ParseCase>);

// ---- Command lines that do not ----------------------------------------------

struct RefusedCase {
  const char* name;
  Arguments arguments;
  // The full wording is compared, so a changed message has to be changed here as well.
  const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name << ": " << c.message; }

class RefusedCommandLines : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCommandLines, SayWhy) {
  // FAIL is reached only when the parser returns without an error. An exception of another type is
  // not caught here and makes the test fail in googletest itself.
  try {
    ParseCommandLine(GetParam().arguments);
    FAIL() << "no error";
  } catch (const CommandLineError& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

// A hint follows a single dash when the name with two dashes is an option, as for -series and
// -N0=0.01, but not for -x or -style. 1e400 is refused because the largest double is about
// 1.8e308. Two output files are compared by where their paths lead: pictures/none/../g.png is
// pictures/g.png, and the message quotes the --graph path as typed. The last row shows that --help
// does not stop the other arguments from being checked.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedCommandLines,
    testing::Values(
        RefusedCase{"UnknownOption", {"--serie", "run.csv"}, "unknown option \"--serie\""},
        RefusedCase{"SingleDash",
                    {"-series", "run.csv"},
                    "unknown option \"-series\"; did you mean --series?"},
        RefusedCase{"SingleDashWithValue",
                    {"-N0=0.01", "--series", "run.csv"},
                    "unknown option \"-N0\"; did you mean --N0?"},
        RefusedCase{"UnknownShortOption", {"-x"}, "unknown option \"-x\""},
        RefusedCase{"FileNameAlone", {"run.csv"},
                    "unexpected argument \"run.csv\"; options begin with --"},
        RefusedCase{"DashAlone", {"-"}, "unexpected argument \"-\"; options begin with --"},
        RefusedCase{"QtOptionWithTheSeries",
                    {"-style", "fusion", "--series", "run.csv"},
                    "unknown option \"-style\""},
        RefusedCase{"LooseWord",
                    {"--series", "a.csv", "b.csv"},
                    "unexpected argument \"b.csv\"; options begin with --"},
        RefusedCase{"MissingValue", {"--series", "a.csv", "--N0"}, "--N0 needs a value: --N0 X"},
        RefusedCase{"DecimalComma",
                    {"--N0", "0,5", "--series", "a.csv"},
                    "--N0: \"0,5\" is not a number; write it with a decimal point, as in 0.25"},
        RefusedCase{"EmptyNumber",
                    {"--yield=", "--series", "a.csv"},
                    "--yield: \"\" is not a number; write it with a decimal point, as in 0.25"},
        RefusedCase{"BlankInside",
                    {"--r", "1. 35", "--series", "a.csv"},
                    "--r: \"1. 35\" is not a number; write it with a decimal point, as in 0.25"},
        RefusedCase{"NotANumber",
                    {"--N0", "nan", "--series", "a.csv"},
                    "--N0: \"nan\" is not a number; write it with a decimal point, as in 0.25"},
        RefusedCase{"Infinity",
                    {"--a", "inf", "--series", "a.csv"},
                    "--a: \"inf\" is not a number; write it with a decimal point, as in 0.25"},
        RefusedCase{"NegativeInfinity",
                    {"--m=-inf", "--series", "a.csv"},
                    "--m: \"-inf\" is not a number; write it with a decimal point, as in 0.25"},
        RefusedCase{"BeyondTheLargestDouble",
                    {"--r", "1e400", "--series", "a.csv"},
                    "--r: \"1e400\" is not a number; write it with a decimal point, as in 0.25"},
        RefusedCase{"LagBeyondTheLargestDouble",
                    {"--lag", "1e400", "--series", "a.csv"},
                    "--lag: \"1e400\" is not a number; write it with a decimal point, as in 0.25"},
        RefusedCase{"SameFileTwice",
                    {"--series", "same.png", "--graph", "same.png"},
                    "--series and --graph name the same file \"same.png\""},
        RefusedCase{"SameFileByAnotherPath",
                    {"--series", "pictures/g.png", "--graph", "pictures/none/../g.png"},
                    "--series and --graph name the same file \"pictures/none/../g.png\""},
        RefusedCase{"LagInWords",
                    {"--lag", "two", "--series", "a.csv"},
                    "--lag: \"two\" is not a number; write it with a decimal point, as in 0.25"},
        RefusedCase{"EndAtWithoutHours",
                    {"--series", "a.csv", "--end-at"},
                    "--end-at needs a value: --end-at H"},
        RefusedCase{"SwitchWithValue",
                    {"--series", "a.csv", "--every-minute=yes"},
                    "--every-minute takes no value"},
        RefusedCase{"OtherPicture",
                    {"--graph", "g.jpg"},
                    "--graph: \"g.jpg\" ends neither in .png nor in .svg"},
        RefusedCase{"NothingToWrite",
                    {"--N0", "1"},
                    "nothing to write: give --series FILE or --graph FILE (see --help)"},
        RefusedCase{"MinutesWithoutSeries",
                    {"--graph", "g.png", "--every-minute"},
                    "--every-minute needs --series FILE"},
        RefusedCase{"OtherUnits",
                    {"--graph", "g.png", "--units", "metric"},
                    "--units: \"metric\" is neither design nor real"},
        RefusedCase{"UnitsNeedAValue",
                    {"--graph", "g.png", "--units"},
                    "--units needs a value: --units design|real"},
        RefusedCase{"LogWithValue", {"--graph", "g.png", "--log=yes"}, "--log takes no value"},
        RefusedCase{"RealUnitsWithoutGraph",
                    {"--series", "a.csv", "--units", "real"},
                    "--units real and --log need --graph FILE"},
        RefusedCase{"LogWithoutGraph",
                    {"--log", "--series", "a.csv"},
                    "--units real and --log need --graph FILE"},
        RefusedCase{"HelpDoesNotHideAnError",
                    {"--help", "--N0", "x"},
                    "--N0: \"x\" is not a number; write it with a decimal point, as in 0.25"}),
    RowName<RefusedCase>);

// ---- --help ------------------------------------------------------------------

TEST(CommandLineHelp, DocumentsEveryOptionWithAnExample) {
  const std::string help = CommandLineHelp();
  EXPECT_TRUE(help.starts_with("Usage: kelvox [OPTION]...\n"));
  // The loop below would pass over an empty list without checking anything, so a least size is
  // asserted first.
  ASSERT_GE(CommandLineOptions().size(), 14u);
  for (const CommandLineOption& option : CommandLineOptions()) {
    // Rebuilds the option's usage line as the help should print it, such as "  --units
    // design|real". The short name and the value's name are added only where the option has them.
    // The line end in the search below makes sure that nothing follows.
    std::string usage = "  ";
    if (!option.shortName.empty()) usage += std::string(option.shortName) + ", ";
    usage += std::string(option.name);
    if (!option.valueName.empty()) usage += " " + std::string(option.valueName);
    EXPECT_NE(help.find(usage + "\n"), std::string::npos) << option.name;
    EXPECT_NE(help.find("Example: " + std::string(option.example) + "\n"), std::string::npos)
        << option.name;
    // An example must use the option that it stands for.
    EXPECT_NE(std::string(option.example).find(option.name), std::string::npos) << option.name;
  }
  EXPECT_NE(help.find("N0 0.0046, S0 0.6, r 1.35, a 0.004, yield 0.23, m 0.25"), std::string::npos);
}

// Every text of --help and every refusal passes through the translators;
// without one, each is the English text as written.
TEST(CommandLineHelp, EveryTextThroughTheTranslation) {
  const std::string english = CommandLineHelp();
  // Wraps each text it is given in its context and angle brackets, so that a text which bypasses
  // the translation shows up without them. The translator stays set for later calls, so it has to
  // be taken away again before the test ends.
  SetTextTranslator([](const char* context, const char* source) {
    return std::string(context) + "<" + source + ">";
  });
  const std::string marked = CommandLineHelp();
  std::string refusal;
  try {
    // The value looks like a place mark of WithArguments. The message is expected to quote it as
    // it was typed.
    ParseCommandLine({"--graph", "g.png", "--units", "%1"});
  } catch (const CommandLineError& error) {
    // Copied, because the exception and the text behind what() end with the handler.
    refusal = error.what();
  }
  // Taken away before the checks, so that the next line can show that the help returns to the
  // English text.
  SetTextTranslator(nullptr);
  EXPECT_EQ(CommandLineHelp(), english);
  EXPECT_EQ(refusal, "Kelvox<--units: \"%1\" is neither design nor real>");
  EXPECT_TRUE(marked.starts_with("Kelvox<Usage: kelvox [OPTION]...>\nKelvox<A classroom"));
  EXPECT_NE(
      marked.find("Kelvox<The culture starts as the window's fields do: Escherichia coli on "),
      std::string::npos);
  EXPECT_NE(marked.find("Kelvox<Options (--option VALUE or --option=VALUE):>"), std::string::npos);
  EXPECT_NE(marked.find("Kelvox<Messages go to standard error."), std::string::npos);
  EXPECT_NE(marked.find("Kelvox<Examples:>"), std::string::npos);
  for (const CommandLineOption& option : CommandLineOptions()) {
    // The indent and the line end stand outside the brackets: the layout is no part of the text
    // that gets translated.
    EXPECT_NE(marked.find("      Kelvox<" + std::string(option.description) + ">\n"),
              std::string::npos)
        << option.name;
    EXPECT_NE(marked.find("      Kelvox<Example: " + std::string(option.example) + ">\n"),
              std::string::npos)
        << option.name;
  }
}

// The loop over the option list takes its expected texts from that same list. Here they are
// written out, so a slip in the list itself is noticed. The texts run across line ends and so fix
// the layout too: two blanks before an option, six before its description and its example.
TEST(CommandLineHelp, NamesTheGraphOptionsWithExamples) {
  const std::string help = CommandLineHelp();
  EXPECT_NE(help.find("  --units design|real\n      With --graph: design, the default,"),
            std::string::npos);
  EXPECT_NE(help.find("      Example: --graph growth.png --units real\n"), std::string::npos);
  EXPECT_NE(help.find("  --log\n      With --graph: the biomass axis in decades"),
            std::string::npos);
  EXPECT_NE(help.find("      Example: --graph growth.svg --units real --log\n"), std::string::npos);
  EXPECT_NE(help.find("  kelvox --sample samples/Escherichia_coli_glucose_37.txt --units real "
                      "--log --graph coli.png\n"),
            std::string::npos);
}

// The manual page lists every option, in its roff spelling, on a line of its own.
TEST(CommandLineHelp, ManualPageListsEveryOption) {
  std::ifstream page(SourceFile("assets/kelvox.1.in"));
  ASSERT_TRUE(page);
  std::vector<std::string> optionLines;
  for (std::string line; std::getline(page, line);) {
    // The added blank closes a name that ends its line, since the search below wants a blank on
    // either side. Those blanks keep an option from being found as the beginning of a longer one.
    if (line.starts_with(".B")) optionLines.push_back(line + " ");
  }
  for (const CommandLineOption& option : CommandLineOptions()) {
    std::string roff;
    // "--end-at" becomes "\-\-end\-at", the way roff writes a literal minus sign.
    for (const char c : option.name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    const bool listed = std::any_of(optionLines.begin(), optionLines.end(), [&](const auto& line) {
      return line.find(" " + roff + " ") != std::string::npos;
    });
    EXPECT_TRUE(listed) << option.name;
  }
}

// ---- Whose arguments ----------------------------------------------------------

struct WhoseCase {
  const char* name;
  Arguments arguments;
  // True when the arguments belong to the command line, false when the window is to open with
  // them.
  bool commandLine;
};

void PrintTo(const WhoseCase& c, std::ostream* os) { *os << c.name; }

class WhoseArguments : public testing::TestWithParam<WhoseCase> {};

TEST_P(WhoseArguments, CommandLineOrWindow) {
  EXPECT_EQ(AsksForCommandLine(GetParam().arguments), GetParam().commandLine);
}

// Arguments are left to the window only when each is a Qt option or the value of one. In "-style
// fusion run.csv" the word fusion belongs to -style, but run.csv belongs to nothing and makes it a
// command line. Misspelt options go to the command line too, where the parser can say what is
// wrong with them. A joined value is expected to pass for -style=fusion but not for -platform=xcb.
INSTANTIATE_TEST_SUITE_P(
    Rows, WhoseArguments,
    testing::Values(WhoseCase{"None", {}, false},
                    WhoseCase{"QtStyleForTheWindow", {"-style", "fusion"}, false},
                    WhoseCase{"QtPlatformForTheWindow", {"-platform", "xcb"}, false},
                    WhoseCase{"QtStyleJoined", {"-style=fusion", "-reverse"}, false},
                    WhoseCase{"QtSessionAndDisplay",
                              {"-session", "1234", "-display", ":0", "-widgetcount"},
                              false},
                    WhoseCase{"QtValueMissingAtTheEnd", {"-platform"}, false},
                    WhoseCase{"LooseFileName", {"notes.txt"}, true},
                    WhoseCase{"OneDashOption", {"-series", "run.csv"}, true},
                    WhoseCase{"UnknownShortOption", {"-x"}, true},
                    WhoseCase{"FileAfterAQtOption", {"-style", "fusion", "run.csv"}, true},
                    WhoseCase{"JoinedValueOfANextValueOption", {"-platform=xcb"}, true},
                    WhoseCase{"Series", {"--series", "run.csv"}, true},
                    WhoseCase{"MisspeltOption", {"--serie", "run.csv"}, true},
                    WhoseCase{"ShortHelp", {"-h"}, true},
                    WhoseCase{"ShortVersionAfterQt", {"-style", "fusion", "-v"}, true}),
    RowName<WhoseCase>);

// ---- The culture asked for -----------------------------------------------------

class RequestedCultures : public testing::Test {
 protected:
  void SetUp() override {
    // One folder per process and test: CTest runs every test as a process of
    // its own, beside those of the other build trees.
    folder_ = std::filesystem::temp_directory_path() /
              ("kelvox-culture-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    // Each of the four values differs from the window's at the start, so a value that was not
    // taken over shows. "0,9" is to be read as 0.9, and 12 mg/l as 0.012 g/l. The unnamed stream
    // closes at the end of the statement, so the file is complete before a test reads it.
    std::ofstream(folder_ / "bacillus.txt") << "Bacteria=Bacillus subtilis\n"
                                               "Nutrient=sucrose in broth\n"
                                               "R=0,9\n"
                                               "A=12 (mg/l)\n";
  }
  // googletest calls this after a failed check as well, so a failing test also removes its folder.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Sample() const { return (folder_ / "bacillus.txt").string(); }

  std::filesystem::path folder_;
};

TEST_F(RequestedCultures, NothingGivenIsTheWindowAtStart) {
  // The outer parentheses are needed: the preprocessor would take the commas between the braces
  // for those that part the macro's arguments.
  EXPECT_EQ(CultureOf(SeriesTo("-")),
            (RequestedCulture{"Escherichia coli", "glucose at 37 ºC", kDesignedCulture, "0.25"}));
}

TEST_F(RequestedCultures, SampleThenOptionsWhateverTheirOrder) {
  const CommandLine sampleOnly = ParseCommandLine({"--sample", Sample(), "--series", "-"});
  // The numbers stand in the order N0, S0, r, a, yield and m. The sample supplies both names, r
  // and a; the others keep their start values.
  EXPECT_EQ(
      CultureOf(sampleOnly),
      (RequestedCulture{
          "Bacillus subtilis", "sucrose in broth", {0.0046, 0.6, 0.9, 0.012, 0.23, 0.25}, "0.25"}));

  // The sample is named last and still does not override the options: r is 2.0 and not the file's
  // 0.9, while a, which no option names, stays 0.012.
  const CommandLine overridden = ParseCommandLine(
      {"--r", "2", "--name", "B. subtilis", "--m", "0.0", "--sample", Sample(), "--series", "-"});
  EXPECT_EQ(CultureOf(overridden),
            (RequestedCulture{
                "B. subtilis", "sucrose in broth", {0.0046, 0.6, 2.0, 0.012, 0.23, 0.0}, "0.0"}));
}

TEST_F(RequestedCultures, MissingSampleFileSaysSo) {
  // Stands outside the try, because parsing is expected to succeed: the missing file is noticed
  // only when CultureOf reads it, and the error is then a SampleFileError and no CommandLineError.
  const CommandLine commandLine =
      ParseCommandLine({"--sample", (folder_ / "none.txt").string(), "--series", "-"});
  try {
    CultureOf(commandLine);
    FAIL() << "no error";
  } catch (const SampleFileError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
}

// ---- The lag and the end of the run asked for ------------------------------------

struct OptionsCase {
  const char* name;
  Arguments arguments;
  // Not looked at in the rows that expect a message.
  RunOptions expected;
  const char* message;  // empty when the options are good
};

void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

class RequestedRunOptions : public testing::TestWithParam<OptionsCase> {};

TEST_P(RequestedRunOptions, AreCheckedAsTheWindowChecksThem) {
  const OptionsCase& c = GetParam();
  Arguments arguments = c.arguments;
  // The parser refuses a command line that writes nothing, so each row is given an output here and
  // need not name one itself.
  arguments.insert(arguments.end(), {"--series", "-"});
  const CommandLine commandLine = ParseCommandLine(arguments);
  if (std::string(c.message).empty()) {
    EXPECT_EQ(RunOptionsOf(commandLine), c.expected);
    return;
  }
  try {
    // Parsing has succeeded by now. Values out of range are reported as InvalidDataError, apart
    // from the parser's own CommandLineError.
    RunOptionsOf(commandLine);
    FAIL() << "no error";
  } catch (const InvalidDataError& error) {
    EXPECT_STREQ(error.what(), c.message);
  }
}

// The rows stand at and just beyond the limits. A lag may be a fraction of an hour, so 0.25 is
// good and 10000.5 is too long; an end must be whole, so 2.5 is refused. "1e4" is the longest end,
// 10000, while 1e10 is also more than a 32-bit integer can hold. A lag of -0 compares equal to 0
// and so counts as no lag.
INSTANTIATE_TEST_SUITE_P(
    Rows, RequestedRunOptions,
    testing::Values(
        OptionsCase{"NoneGiven", {}, RunOptions{}, ""},
        OptionsCase{"LagAndEnd", {"--lag", "2", "--end-at", "24"}, RunOptions{2.0, 24}, ""},
        OptionsCase{"LagOfAQuarter", {"--lag", "0.25"}, RunOptions{0.25, std::nullopt}, ""},
        OptionsCase{"LongestEnd", {"--end-at", "1e4"}, RunOptions{0.0, 10000}, ""},
        OptionsCase{"NegativeZeroLag", {"--lag", "-0"}, RunOptions{}, ""},
        OptionsCase{
            "NegativeLag", {"--lag", "-1"}, {}, "The lag time must be from 0 to 10000 hours"},
        OptionsCase{"LagBeyondTheLimit",
                    {"--lag", "10000.5"},
                    {},
                    "The lag time must be from 0 to 10000 hours"},
        OptionsCase{"EndInHalfHours",
                    {"--end-at", "2.5"},
                    {},
                    "The end of the run must be a whole number of hours from 1 to 10000"},
        OptionsCase{"EndAtZero",
                    {"--end-at", "0"},
                    {},
                    "The end of the run must be a whole number of hours from 1 to 10000"},
        OptionsCase{"EndBeyondTheLimit",
                    {"--end-at", "1e10"},
                    {},
                    "The end of the run must be a whole number of hours from 1 to 10000"}),
    RowName<OptionsCase>);

}  // namespace
}  // namespace kelvox
