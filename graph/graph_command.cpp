#include <QString>
#include <string>

#include "app/kelvox_main.h"
#include "graph/graph_captions.h"
#include "graph/graph_drawing.h"
#include "graph/kelvox_graph.h"
#include "model/run_planning.h"
#include "params/read_parameters.h"

namespace kelvox {

// Plots the parameters of the main window in the graph window. The run state
// takes the parameters read, as Start does; the plan and the series go to the
// graph's own plan, so that a run playing on the main window is not disturbed.
void TfKelvox::btGraphClick() {
  std::string errorText;
  ReadParameters(sBacteriaName, sNutrientName, rBacteria0, rNutrient0, rGrowthRate, rHalfSat,
                 rYield, rMaintenance, errorText);
  if (!errorText.empty()) return;

  TfKelvoxG& graph = *fKelvoxG;
  graph.ui.stTitle->setText(QString::fromStdString(GraphTitle(sBacteriaName, sNutrientName)));
  graph.ui.stMonod->setText(
      QString::fromStdString(ModelCaption(rGrowthRate, rHalfSat, rYield, rMaintenance)));

  const PlotFrame frame = graph.GraphFrame();
  GraphPlan& plan = graph.plan;
  try {
    Canvas canvas = graph.GraphCanvas();
    ClearGraph(canvas, graph.iGraphWidth, graph.iGraphHeight);
    DrawAxes(canvas, frame, QStringLiteral("Time [h]"), QStringLiteral("Bacteria (*)"),
             QStringLiteral("Nutrient (*)"));
    PlanRun(rBacteria0, rNutrient0, rGrowthRate, rHalfSat, rYield, rMaintenance, false, plan.iSteps,
            plan.iHours, plan.rBacteriaMax);
    FillSeries(rBacteria0, rNutrient0, rGrowthRate, rHalfSat, rYield, rMaintenance, plan.iSteps,
               plan.iHours, false, plan.aTime, plan.aBacteria, plan.aNutrient);
    DrawCurves(canvas, plan, frame, MaximumLabelWanted(ui.edMaintenance->text().toStdString()));
  } catch (const PlanningLimitError& error) {
    // The culture cannot be planned with these parameters: bad data, not a
    // fault of the program. The cleared plot stays, the window is not shown.
    ShowInvalidData(error.what());
    return;
  }

  graph.show();
  graph.raise();
  graph.activateWindow();
}

}  // namespace kelvox
