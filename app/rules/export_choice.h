#pragma once

// What the export of a run's table asks the user: the title of its file
// dialog, the file name it proposes and the names of its two forms, in the
// dialog's order.

#include <string>

#include "app/rules/run_table.h"

namespace kelvox {

// The table for a spreadsheet in the user's regional settings first, as the
// form most users want; the plain CSV that --series writes one choice away.
enum class ExportForm { kSpreadsheetTable = 0, kPlainCsv = 1 };

std::string ExportTitle(RowSpacing spacing);
std::string ExportFileName(RowSpacing spacing);
std::string ExportFormName(ExportForm form);

}  // namespace kelvox
