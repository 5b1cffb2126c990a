#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <optional>
#include <string>

#include "app/dialogs.h"
#include "app/file_output.h"
#include "app/kelvox_main.h"
#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "params/read_parameters.h"
#include "params/run_table.h"
#include "params/separators.h"
#include "params/spreadsheet_table.h"

namespace kelvox {

namespace {

// The file types of the export, in the dialog's order: the table for a
// spreadsheet in this computer's regional settings first, as the one most
// users want, the plain CSV that --series writes one choice away.
enum ExportType { kSpreadsheetTable = 0, kPlainCsv = 1 };

QString ExportTypes() {
  return QStringList{
      QCoreApplication::translate(
          "Kelvox", "Table for a spreadsheet in this computer's regional settings (*.csv)"),
      QCoreApplication::translate("Kelvox",
                                  "Plain CSV: decimal point, comma, English headers (*.csv)")}
      .join(QStringLiteral(";;"));
}

}  // namespace

void TfKelvox::mFileExportClick() { ExportRunData(RowSpacing::kHourly); }

void TfKelvox::mFileExportMinutesClick() { ExportRunData(RowSpacing::kEveryMinute); }

// Plans the fields' culture as Start does, with the same checks, boxes, lag and
// end of the run, and writes what that run would show; invalid data stops it
// before the file dialog. The parameters go to values of the export's own, so
// that a run playing or paused on the window is not disturbed.
void TfKelvox::ExportRunData(RowSpacing spacing) {
  TableCulture culture;
  ReadGrowthParameters(culture.bacteriaName, culture.nutrientName, culture.parameters);
  const PlannedRun run = PlanGrowthRun(culture.parameters, SeriesMode::kRun, runOptions);

  const bool hourly = spacing == RowSpacing::kHourly;
  const std::optional<Dialogs::SaveChoice> choice = CurrentDialogs().SaveFileOfType(
      hourly ? QCoreApplication::translate("Kelvox", "Export run data")
             : QCoreApplication::translate("Kelvox", "Export run data per minute"),
      QDir::current().filePath(hourly ? QStringLiteral("kelvox-run.csv")
                                      : QStringLiteral("kelvox-run-per-minute.csv")),
      ExportTypes());
  if (!choice) return;
  const std::vector<RunTableRow> rows = RunTableRows(run, spacing);
  const std::string table = choice->fileType == kPlainCsv
                                ? RunTableCsv(rows)
                                : SpreadsheetTable(rows, culture, CurrentSeparators());
  WriteWholeFile(choice->fileName, QByteArray::fromStdString(table));
}

}  // namespace kelvox
