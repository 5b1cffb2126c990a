#include "cli/command_line_run.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/rules/run_table.h"
#include "app/startup/regional_settings.h"
#include "app/startup/runtime_folder_notice.h"
#include "app/support/file_output.h"
#include "app/support/located_data.h"
#include "app/support/run_table_file.h"
#include "app/support/settings_file.h"
#include "app/support/translations.h"
#include "base/invalid_data_error.h"
#include "base/translated_text.h"
#include "cli/arguments/command_line.h"
#include "cli/arguments/requested_culture.h"
#include "graph/kelvox_graph.h"
#include "graph/plot/graph_captions.h"
#include "graph/plot/plot_geometry.h"
#include "graph/plot_output.h"
#include "model/planned_run.h"
#include "params/rules/parameter_checks.h"
#include "params/rules/sample_file.h"

namespace kelvox {

namespace {

constexpr int kWritten = 0;
constexpr int kNotWritten = 1;
constexpr int kWrongCommandLine = 2;

void Complain(const std::string& message) { std::cerr << "kelvox: " << message << '\n'; }

// Drawn by a graph window that is never shown, so that the geometry comes from
// its layout and the pixels are those the window would show.
QByteArray GraphFile(const RequestedCulture& culture, const CommandLine& commandLine,
                     const RunOptions& runOptions) {
  TfKelvoxG graph;
  graph.FitLabels();
  graph.teaching->UseOptions(commandLine.graphOptions);
  graph.ui.stTitle->setText(
      QString::fromStdString(GraphTitle(culture.bacteriaName, culture.nutrientName)));
  graph.ui.stMonod->setText(QString::fromStdString(ModelCaption(culture.parameters)));
  graph.Plot(culture.parameters, MaximumLabelWanted(culture.maintenanceText), runOptions);
  graph.teaching->Plotted(culture.parameters, runOptions, culture.bacteriaName);
  return GraphPictureFile(graph, *ImageFormatOf(*commandLine.graphFile),
                          commandLine.plotOnly ? PictureContents::kPlotOnly
                                               : PictureContents::kWithTitles);
}

// Everything that can fail on the data is done before anything is written,
// and the files are put in place together, so that a failure leaves no file
// behind and none replaced.
OutputFiles Outputs(const CommandLine& commandLine) {
  RequestedCulture culture;
  try {
    culture = CultureOf(commandLine);
  } catch (const SampleFileError& error) {
    throw SampleFileError(*commandLine.sampleFile + ": " + error.what());
  }
  const GrowthParameters& p = culture.parameters;
  // Zero maintenance is allowed, as the window's setting is at start.
  const std::string message = CheckParameters(p, true);
  if (!message.empty()) throw InvalidDataError(message);
  const RunOptions options = RunOptionsOf(commandLine);

  OutputFiles outputs;
  if (commandLine.seriesFile) {
    const RowSpacing spacing =
        commandLine.everyMinute ? RowSpacing::kEveryMinute : RowSpacing::kHourly;
    // Planned here, so that invalid data stops the command before anything
    // is written.
    FileContents series =
        RunTableFileContents(PlanRun(p, SeriesMode::kRun, options), p, options, spacing);
    if (*commandLine.seriesFile == "-") {
      outputs.AddStandardOutput(std::move(series));
    } else {
      outputs.Add(QFile::decodeName(commandLine.seriesFile->c_str()), std::move(series));
    }
  }
  if (commandLine.graphFile) {
    outputs.Add(QFile::decodeName(commandLine.graphFile->c_str()),
                BytesContents(GraphFile(culture, commandLine, options)));
  }
  return outputs;
}

// Only a picture needs Qt's painting and fonts, drawn offscreen; the other
// command lines take a core application, which the translators need.
std::unique_ptr<QCoreApplication> CommandLineApplication(bool picture, char** argv) {
  // Qt keeps the count by reference for the application's life.
  static int qtArgc = 1;
  if (!picture) return std::make_unique<QCoreApplication>(qtArgc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QApplication>(qtArgc, argv);
}

}  // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!AsksForCommandLine(arguments)) return std::nullopt;
  // Qt sees none of the options. The command line writes nothing but its own
  // output, and neither reads nor writes the window's settings: it speaks the
  // language of its environment from the first message on, and a graph drawn
  // takes only the options given.
  KeepSettingsInMemory();
  const SilencedRuntimeFolderNotice silenced;
  const std::unique_ptr<QCoreApplication> application =
      CommandLineApplication(AsksForPicture(arguments), argv);
  const Translations translations(EnvironmentLanguage());
  CommandLine commandLine;
  try {
    commandLine = ParseCommandLine(arguments);
  } catch (const CommandLineError& error) {
    Complain(error.what());
    std::cerr << CommandLineUsage() << '\n'
              << Translated("Kelvox", "Try kelvox --help.") << '\n';
    return kWrongCommandLine;
  }
  if (commandLine.help || commandLine.version) {
    if (commandLine.help) std::cout << CommandLineHelp();
    if (commandLine.version) {
      std::cout << QCoreApplication::applicationName().toStdString() << ' '
                << QCoreApplication::applicationVersion().toStdString() << '\n';
    }
    std::cout.flush();
    return std::cout ? kWritten : kNotWritten;
  }

  // The plot's value labels take the user's decimal separator, as in the window.
  TakeRegionalSeparators();
  // A sample named relative to the working directory may come with the program.
  if (commandLine.sampleFile) commandLine.sampleFile = LocateData(*commandLine.sampleFile);
  try {
    Outputs(commandLine).WriteAll();
  } catch (const InvalidDataError& error) {
    // As the window's "Invalid data" box has it.
    Complain(WithArguments(Translated("Kelvox", "Invalid data: %1!"), {error.what()}));
    return kNotWritten;
  } catch (const std::exception& error) {
    Complain(error.what());
    return kNotWritten;
  }
  return kWritten;
}

}  // namespace kelvox
