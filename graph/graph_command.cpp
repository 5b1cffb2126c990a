#include <QScopeGuard>
#include <QString>
#include <string>

#include "app/kelvox_main.h"
#include "base/translated_text.h"
#include "graph/kelvox_graph.h"
#include "graph/plot/designed_plot.h"
#include "graph/plot/graph_captions.h"
#include "graph/plot/lag_mark.h"
#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "params/read_parameters.h"

namespace kelvox {

// Plots the parameters of the main window in the graph window. The parameters
// are read into the graph's own values and the plan and the series go to the
// graph's own plan, so that a run playing on the main window is not disturbed.
void TfKelvox::btGraphClick() {
  std::string bacteriaName;
  std::string nutrientName;
  GrowthParameters parameters;
  ReadParameters(bacteriaName, nutrientName, parameters);
  const std::string hint = ShowGrowthHint(parameters);

  TfKelvoxG& graph = *fKelvoxG;
  graph.FitLabels();
  graph.teaching->PlotStarts();
  graph.ui.stTitle->setText(QString::fromStdString(GraphTitle(bacteriaName, nutrientName)));
  graph.ui.stMonod->setText(QString::fromStdString(ModelCaption(parameters)));

  // A culture that cannot be planned leaves the cleared plot, and the window is
  // not shown.
  graph.Plot(parameters, MaximumLabelWanted(ui.edMaintenance->text().toStdString()), runOptions);
  graph.teaching->Plotted(parameters, runOptions, bacteriaName);

  graph.show();
  graph.raise();
  graph.activateWindow();
  // A screen reader reads the picture's description as it takes the focus.
  graph.ui.imGraph->setFocus();
  if (!hint.empty()) AnnounceText(hint);
}

void TfKelvoxG::Plot(const GrowthParameters& parameters, bool labelMaximum,
                     const RunOptions& options) {
  const PlotFrame frame = GraphFrame();
  picture = PlotPicture{iGraphWidth, iGraphHeight, {}};
  const auto paint = qScopeGuard([this] { PaintPicture(); });
  ClearGraph(picture, iGraphWidth, iGraphHeight);
  DrawAxes(picture, frame, Translated("Kelvox", "Time [h]"), Translated("Kelvox", "Bacteria (*)"),
           Translated("Kelvox", "Nutrient (*)"));
  plan = PlanGrowthRun(parameters, SeriesMode::kGraph, options);
  DrawCurves(picture, plan, frame, labelMaximum);
  DrawLagEnd(picture, options.lagHours, plan.hours, frame);
}

}  // namespace kelvox
