#include <QCoreApplication>
#include <QDir>
#include <optional>
#include <string>

#include "app/dialogs.h"
#include "app/file_output.h"
#include "app/kelvox_main.h"
#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "params/read_parameters.h"
#include "params/run_table.h"

namespace kelvox {

void TfKelvox::mFileExportClick() { ExportRunData(RowSpacing::kHourly); }

void TfKelvox::mFileExportMinutesClick() { ExportRunData(RowSpacing::kEveryMinute); }

// Plans the fields' culture as Start does, with the same checks, boxes, lag and
// end of the run, and writes what that run would show; invalid data stops it
// before the file dialog. The parameters go to values of the export's own, so
// that a run playing or paused on the window is not disturbed.
void TfKelvox::ExportRunData(RowSpacing spacing) {
  std::string bacteriaName;
  std::string nutrientName;
  GrowthParameters parameters;
  ReadGrowthParameters(bacteriaName, nutrientName, parameters);
  const PlannedRun run = PlanGrowthRun(parameters, SeriesMode::kRun, runOptions);

  const bool hourly = spacing == RowSpacing::kHourly;
  const std::optional<QString> fileName = CurrentDialogs().SaveFile(
      hourly ? QCoreApplication::translate("Kelvox", "Export run data") : QCoreApplication::translate("Kelvox", "Export run data per minute"),
      QDir::current().filePath(hourly ? QStringLiteral("kelvox-run.csv")
                                      : QStringLiteral("kelvox-run-per-minute.csv")),
      QCoreApplication::translate("Kelvox", "CSV table (*.csv)"));
  if (!fileName) return;
  WriteWholeFile(*fileName,
                 QByteArray::fromStdString(RunTableCsv(RunTableRows(run, parameters, spacing))));
}

}  // namespace kelvox
