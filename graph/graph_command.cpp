#include <QString>
#include <string>

#include "app/kelvox_main.h"
#include "graph/graph_captions.h"
#include "graph/graph_drawing.h"
#include "graph/kelvox_graph.h"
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
  ReadGrowthParameters(bacteriaName, nutrientName, parameters);
  ShowGrowthHint(parameters);

  TfKelvoxG& graph = *fKelvoxG;
  graph.ui.stTitle->setText(QString::fromStdString(GraphTitle(bacteriaName, nutrientName)));
  graph.ui.stMonod->setText(QString::fromStdString(ModelCaption(parameters)));

  const PlotFrame frame = graph.GraphFrame();
  {
    // A culture that cannot be planned leaves the cleared plot, and the window
    // is not shown.
    Canvas canvas = graph.GraphCanvas();
    ClearGraph(canvas, graph.iGraphWidth, graph.iGraphHeight);
    DrawAxes(canvas, frame, QStringLiteral("Time [h]"), QStringLiteral("Bacteria (*)"),
             QStringLiteral("Nutrient (*)"));
    graph.plan = PlanGrowthRun(parameters, SeriesMode::kGraph);
    DrawCurves(canvas, graph.plan, frame,
               MaximumLabelWanted(ui.edMaintenance->text().toStdString()));
  }

  graph.show();
  graph.raise();
  graph.activateWindow();
}

}  // namespace kelvox
