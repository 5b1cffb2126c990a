#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFileInfo>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include "app/kelvox_main.h"
#include "app/startup/window_set.h"
#include "graph/kelvox_graph.h"
#include "graph/plot/designed_plot.h"
#include "graph/plot/image_format.h"
#include "graph/plot/plot_geometry.h"
#include "graph/plot/plot_picture.h"
#include "graph/plot_output.h"
#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "model/run_options.h"

namespace kelvox {
namespace {

constexpr GrowthParameters kDefaults{0.0046, 0.6, 1.35, 0.004, 0.23, 0.25};

// The offscreen platform warns at every raise(); thousands of those lines
// would bury the figures.
QtMessageHandler previousHandler = nullptr;
void DropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support raise()"))) return;
  previousHandler(type, context, message);
}

// The program's windows, with the offscreen platform's raise() warnings
// dropped, for as long as a benchmark runs.
class QuietWindows {
 public:
  QuietWindows() {
    previousHandler = qInstallMessageHandler(DropRaiseWarnings);
    CreateWindows();
  }
  ~QuietWindows() {
    DestroyWindows();
    qInstallMessageHandler(previousHandler);
  }
};

// The Graph command with the window's initial parameters: reading, captions,
// planning, series, drawing and showing the window.
void BM_GraphCommand(benchmark::State& state) {
  const QuietWindows windows;
  for (auto _ : state) {
    fKelvox->btGraphClick();
    benchmark::DoNotOptimize(fKelvoxG->bmGraph.constBits());
  }
}
BENCHMARK(BM_GraphCommand)->Unit(benchmark::kMillisecond);

// Its planning alone, in graph mode.
void BM_GraphPlanning(benchmark::State& state) {
  PlannedRun plan;
  for (auto _ : state) {
    PlanRun(kDefaults, SeriesMode::kGraph, plan.steps, plan.hours, plan.maxBiomass);
    benchmark::DoNotOptimize(plan.maxBiomass);
  }
}
BENCHMARK(BM_GraphPlanning)->Unit(benchmark::kMillisecond);

// Its series alone, 2581 points in graph mode.
void BM_GraphSeries(benchmark::State& state) {
  PlannedRun plan;
  PlanRun(kDefaults, SeriesMode::kGraph, plan.steps, plan.hours, plan.maxBiomass);
  for (auto _ : state) {
    FillSeries(kDefaults, SeriesMode::kGraph, plan.steps, plan.hours, plan.time, plan.bacteria,
               plan.nutrient);
    benchmark::DoNotOptimize(plan.bacteria.data());
  }
}
BENCHMARK(BM_GraphSeries)->Unit(benchmark::kMillisecond);

// The description of its plot alone: clearing, axes, both curves with their
// ticks, as a picture.
void BM_GraphDescription(benchmark::State& state) {
  PlannedRun plan = PlanGrowthRun(kDefaults, SeriesMode::kGraph);
  const PlotFrame frame{90, 1100, 60, 560};
  for (auto _ : state) {
    PlotPicture picture{1140, 600, {}};
    ClearGraph(picture, 1140, 600);
    DrawAxes(picture, frame, "Time [h]", "Bacteria (*)", "Nutrient (*)");
    DrawCurves(picture, plan, frame, true);
    benchmark::DoNotOptimize(picture.items.data());
  }
}
BENCHMARK(BM_GraphDescription)->Unit(benchmark::kMillisecond);

// Its drawing alone: the description, then painting it on the bitmap and
// handing the bitmap to the window's image.
void BM_GraphDrawing(benchmark::State& state) {
  const QuietWindows windows;
  fKelvox->btGraphClick();
  TfKelvoxG& graph = *fKelvoxG;
  for (auto _ : state) {
    graph.picture = PlotPicture{graph.iGraphWidth, graph.iGraphHeight, {}};
    ClearGraph(graph.picture, graph.iGraphWidth, graph.iGraphHeight);
    DrawAxes(graph.picture, graph.GraphFrame(), "Time [h]", "Bacteria (*)", "Nutrient (*)");
    DrawCurves(graph.picture, graph.plan, graph.GraphFrame(), true);
    graph.PaintPicture();
  }
}
BENCHMARK(BM_GraphDrawing)->Unit(benchmark::kMillisecond);

// A long run: m = 0.0001 would last about 33,000 hours; the end of the run cuts
// it at `hours`, as --end-at does.
void PlotLongRun(TfKelvoxG& graph, int32_t hours) {
  GrowthParameters parameters = kDefaults;
  parameters.m = 0.0001;
  RunOptions options;
  options.endAtHours = hours;
  graph.Plot(parameters, true, options);
}

// The SVG of the 5000-hour run, as --graph x.svg writes it: its 300,000 points
// a curve thinned to one path each. The size of the drawing is a counter.
void BM_SvgOf5000HourRun(benchmark::State& state) {
  const QuietWindows windows;
  PlotLongRun(*fKelvoxG, 5000);
  QByteArray svg;
  for (auto _ : state) {
    svg = GraphPictureFile(*fKelvoxG, ImageFormat::kSvg, PictureContents::kWithTitles);
    benchmark::DoNotOptimize(svg.data());
  }
  state.counters["svg_bytes"] = static_cast<double>(svg.size());
}
BENCHMARK(BM_SvgOf5000HourRun)->Unit(benchmark::kMillisecond);

// The same run planned and plotted, then written: the whole of --graph x.svg
// but starting the program.
void BM_PlotAndSvgOf5000HourRun(benchmark::State& state) {
  const QuietWindows windows;
  for (auto _ : state) {
    PlotLongRun(*fKelvoxG, 5000);
    const QByteArray svg =
        GraphPictureFile(*fKelvoxG, ImageFormat::kSvg, PictureContents::kWithTitles);
    benchmark::DoNotOptimize(svg.data());
  }
}
BENCHMARK(BM_PlotAndSvgOf5000HourRun)->Unit(benchmark::kMillisecond);

// Print of a 1000-hour run, to a PDF file as a printer driver would get it.
void BM_PrintOf1000HourRun(benchmark::State& state) {
  const QuietWindows windows;
  PlotLongRun(*fKelvoxG, 1000);
  QTemporaryDir folder;
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("graph.pdf")));
    PrintGraph(*fKelvoxG, printer);
  }
  state.counters["pdf_bytes"] =
      static_cast<double>(QFileInfo(folder.filePath(QStringLiteral("graph.pdf"))).size());
}
BENCHMARK(BM_PrintOf1000HourRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvox
