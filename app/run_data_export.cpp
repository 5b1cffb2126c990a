#include "app/run_data_export.h"

#include <QDir>
#include <QStringList>
#include <optional>
#include <string>

#include "app/rules/export_choice.h"
#include "app/rules/run_table.h"
#include "app/rules/spreadsheet_table.h"
#include "app/support/command_wiring.h"
#include "app/support/dialogs.h"
#include "app/support/file_output.h"
#include "model/growth_parameters.h"
#include "model/planned_run.h"
#include "params/read_parameters.h"
#include "params/rules/separators.h"
#include "ui_kelvox_main.h"

namespace kelvox {

namespace {

QString ExportTypes() {
  return QStringList{QString::fromStdString(ExportFormName(ExportForm::kSpreadsheetTable)),
                     QString::fromStdString(ExportFormName(ExportForm::kPlainCsv))}
      .join(QStringLiteral(";;"));
}

}  // namespace

RunDataExport::RunDataExport(QObject& window, const Ui::TfKelvox& ui, const RunOptions& runOptions)
    : QObject(&window), runOptions_(runOptions) {
  ConnectMenuItem(ui.mFileExport, this, &RunDataExport::mFileExportClick);
  ConnectMenuItem(ui.mFileExportMinutes, this, &RunDataExport::mFileExportMinutesClick);
}

void RunDataExport::mFileExportClick() { Export(RowSpacing::kHourly); }

void RunDataExport::mFileExportMinutesClick() { Export(RowSpacing::kEveryMinute); }

// Plans the fields' culture as Start does, with the same checks, boxes, lag and
// end of the run, and writes what that run would show; invalid data stops it
// before the file dialog. The parameters go to values of the export's own, so
// that a run playing or paused on the window is not disturbed.
void RunDataExport::Export(RowSpacing spacing) {
  TableCulture culture;
  ReadParameters(culture.bacteriaName, culture.nutrientName, culture.parameters);
  const PlannedRun run = PlanGrowthRun(culture.parameters, SeriesMode::kRun, runOptions_);

  const std::optional<Dialogs::SaveChoice> choice = CurrentDialogs().SaveFileOfType(
      QString::fromStdString(ExportTitle(spacing)),
      QDir::current().filePath(QString::fromStdString(ExportFileName(spacing))), ExportTypes());
  if (!choice) return;
  const std::vector<RunTableRow> rows = RunTableRows(run, spacing);
  const std::string table = choice->fileType == static_cast<int>(ExportForm::kPlainCsv)
                                ? RunTableCsv(rows)
                                : SpreadsheetTable(rows, culture, CurrentSeparators());
  WriteWholeFile(choice->fileName, QByteArray::fromStdString(table));
}

}  // namespace kelvox
