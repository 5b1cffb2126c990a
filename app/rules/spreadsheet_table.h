#pragma once

// A run's table as a spreadsheet in the user's regional settings opens it
// with a double click: numbers with the locale's decimal separator, fields
// apart by a semicolon where that separator is a comma, headers in the
// program's language, and the culture named above the table.

#include <string>
#include <vector>

#include "app/rules/run_table.h"
#include "model/growth_parameters.h"
#include "params/rules/separators.h"

namespace kelvox {

struct TableCulture {
  std::string bacteriaName;
  std::string nutrientName;
  GrowthParameters parameters;
};

// ";" where the decimal separator is a comma, else ",".
char SpreadsheetFieldSeparator(const NumberSeparators& separators);

// A byte-order mark, so that spreadsheets read the file as UTF-8; then one
// line each for the organism, the nutrient and the six numbers, a blank line,
// the column headers and one record per row, every line ended by CR LF. Each
// number is written in the shortest form that reads back as the same double,
// with the locale's decimal separator and no thousands separator. A text
// field with the field separator, a quote or a line break is quoted; one that
// a spreadsheet would take for a formula gets a leading apostrophe.
std::string SpreadsheetTable(const std::vector<RunTableRow>& rows, const TableCulture& culture,
                             const NumberSeparators& separators);

}  // namespace kelvox
