// The session's Graph and Export run data, as the desktop's window does them.

#include "app/rules/export_choice.h"
#include "app/rules/spreadsheet_table.h"
#include "base/translated_text.h"
#include "graph/plot/designed_plot.h"
#include "graph/plot/graph_captions.h"
#include "graph/plot/lag_mark.h"
#include "graph/plot/plot_geometry.h"
#include "model/growth_outlook.h"
#include "params/rules/separators.h"
#include "web/session/message_guard.h"
#include "web/session/web_session.h"

namespace kelvox::web {

// Stores the size only: the next Graph call takes it for the frame, the picture and the clearing,
// and a picture already returned keeps its own.
void WebSession::SetGraphSize(int32_t width, int32_t height) {
  graphWidth_ = width;
  graphHeight_ = height;
}

GraphReply WebSession::Graph(const ParameterTexts& fields) {
  GraphReply reply;
  // Comes before the guarded part, so it also happens for a plot whose fields are then refused;
  // Plotted follows only when everything before it succeeded.
  teaching_.PlotStarts();
  reply.message = Guarded([&] {
    std::string bacteriaName;
    std::string nutrientName;
    GrowthParameters parameters;
    ReadCulture(fields, bacteriaName, nutrientName, parameters);
    // Session state, unlike the reply: CurrentView hands the hint out, and it stays set even when
    // planning fails below.
    growthHint_ = GrowthHintText(OutlookOf(parameters));
    reply.title = GraphTitle(bacteriaName, nutrientName);
    reply.caption = ModelCaption(parameters);

    // What was described stays when planning fails: the cleared plot and its axes.
    const PlotFrame frame = DesignedPlotFrame(graphWidth_, graphHeight_);
    reply.picture = PlotPicture{graphWidth_, graphHeight_, {}};
    ClearGraph(reply.picture, graphWidth_, graphHeight_);
    DrawAxes(reply.picture, frame, Translated("Kelvox", "Time [h]"),
             Translated("Kelvox", "Bacteria (*)"), Translated("Kelvox", "Nutrient (*)"));
    // A local plan under the same end-at and lag options as Start, so the run_ that Tick plays
    // keeps its data.
    const PlannedRun plan = PlanGrowthRun(parameters, SeriesMode::kGraph, runOptions_);
    DrawCurves(reply.picture, plan, frame, MaximumLabelWanted(fields.maintenance));
    DrawLagEnd(reply.picture, runOptions_.lagHours, plan.hours, frame);
    // Reached only when planning and drawing threw nothing, which tells finished curves from bare
    // axes.
    reply.shown = true;
    teaching_.Plotted(parameters, runOptions_, bacteriaName, plan, reply.picture);
  });
  return reply;
}

ExportReply WebSession::ExportRunData(const ParameterTexts& fields, RowSpacing spacing,
                                      bool plainCsv) {
  ExportReply reply;
  reply.message = Guarded([&] {
    TableCulture culture;
    ReadCulture(fields, culture.bacteriaName, culture.nutrientName, culture.parameters);
    // Planned anew from the fields' texts with SeriesMode::kRun, as Start does, so an export needs
    // no run started before.
    const PlannedRun run = PlanGrowthRun(culture.parameters, SeriesMode::kRun, runOptions_);
    const std::vector<RunTableRow> rows = RunTableRows(run, spacing);
    // The plain CSV is made from the rows alone; the spreadsheet table also takes the names, the
    // parameters and the user's separators.
    reply.table =
        plainCsv ? RunTableCsv(rows) : SpreadsheetTable(rows, culture, CurrentSeparators());
    reply.fileName = ExportFileName(spacing);
  });
  return reply;
}

}  // namespace kelvox::web
