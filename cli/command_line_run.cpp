#include "cli/command_line_run.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/data_location.h"
#include "app/file_output.h"
#include "app/regional_settings.h"
#include "app/translations.h"
#include "cli/command_line.h"
#include "cli/requested_culture.h"
#include "graph/graph_captions.h"
#include "graph/graph_picture.h"
#include "graph/kelvox_graph.h"
#include "graph/plot_geometry.h"
#include "model/invalid_data_error.h"
#include "model/planned_run.h"
#include "params/parameter_checks.h"
#include "params/run_table.h"
#include "params/sample_file.h"
#include "params/translated_text.h"

namespace kelvox {

namespace {

constexpr int kWritten = 0;
constexpr int kNotWritten = 1;
constexpr int kWrongCommandLine = 2;

struct Output {
  std::string fileName;  // "-" is standard output
  QByteArray contents;
};

void Complain(const std::string& message) { std::cerr << "kelvox: " << message << '\n'; }

QByteArray SeriesFile(const RequestedCulture& culture, const RunOptions& options,
                      RowSpacing spacing) {
  const GrowthParameters& p = culture.parameters;
  const PlannedRun run = PlanGrowthRun(p, SeriesMode::kRun, options);
  return QByteArray::fromStdString(RunTableCsv(RunTableRows(run, p, spacing)));
}

// Drawn by a graph window that is never shown, so that the geometry comes from
// its layout and the pixels are those the window would show.
QByteArray GraphFile(const RequestedCulture& culture, const CommandLine& commandLine,
                     const RunOptions& runOptions) {
  TfKelvoxG graph;
  graph.teaching->UseOptions(commandLine.graphOptions);
  graph.ui.stTitle->setText(
      QString::fromStdString(GraphTitle(culture.bacteriaName, culture.nutrientName)));
  graph.ui.stMonod->setText(QString::fromStdString(ModelCaption(culture.parameters)));
  graph.Plot(culture.parameters, MaximumLabelWanted(culture.maintenanceText), runOptions);
  graph.teaching->Plotted(culture.parameters, runOptions);
  return GraphPictureFile(graph, *ImageFormatOf(*commandLine.graphFile),
                          commandLine.plotOnly ? PictureContents::kPlotOnly
                                               : PictureContents::kWithTitles);
}

// Everything is made before anything is written, so that invalid data leaves
// no file behind.
std::vector<Output> Outputs(const CommandLine& commandLine) {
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

  std::vector<Output> outputs;
  if (commandLine.seriesFile) {
    const RowSpacing spacing =
        commandLine.everyMinute ? RowSpacing::kEveryMinute : RowSpacing::kHourly;
    outputs.push_back({*commandLine.seriesFile, SeriesFile(culture, options, spacing)});
  }
  if (commandLine.graphFile) {
    outputs.push_back({*commandLine.graphFile, GraphFile(culture, commandLine, options)});
  }
  return outputs;
}

void Write(const Output& output) {
  if (output.fileName == "-") {
    std::cout.write(output.contents.constData(), output.contents.size());
    std::cout.flush();
    if (!std::cout) {
      throw std::runtime_error(Translated("Kelvox", "Could not write to standard output"));
    }
    return;
  }
  WriteWholeFile(QFile::decodeName(output.fileName.c_str()), output.contents);
}

}  // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!AsksForCommandLine(arguments)) return std::nullopt;
  // Qt sees none of the options, and draws offscreen; its application is
  // there first for the translators, which speak the user's language from
  // the first message on, as the window does.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  const Translations translations(StartupLanguage());
  CommandLine commandLine;
  try {
    commandLine = ParseCommandLine(arguments);
  } catch (const CommandLineError& error) {
    Complain(error.what());
    std::cerr << Translated("Kelvox", "Try kelvox --help.") << '\n';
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
    for (const Output& output : Outputs(commandLine)) Write(output);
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
