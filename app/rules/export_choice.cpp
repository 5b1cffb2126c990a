/*
 * Supplies the texts of an export dialog, each picked by a two-way test on the row spacing or the
 * form.
 */
#include "app/rules/export_choice.h"

#include "base/translated_text.h"

namespace kelvox {

std::string ExportTitle(RowSpacing spacing) {
  return spacing == RowSpacing::kHourly ? Translated("Kelvox", "Export run data")
                                        : Translated("Kelvox", "Export run data per minute");
}

std::string ExportFileName(RowSpacing spacing) {
  // The names bypass Translated, so the proposed file name is the same in every interface
  // language.
  return spacing == RowSpacing::kHourly ? "kelvox-run.csv" : "kelvox-run-per-minute.csv";
}

std::string ExportFormName(ExportForm form) {
  return form == ExportForm::kSpreadsheetTable
             ? Translated("Kelvox",
                          "Table for a spreadsheet in this computer's regional settings (*.csv)")
             : Translated("Kelvox", "Plain CSV: decimal point, comma, English headers (*.csv)");
}

}  // namespace kelvox
