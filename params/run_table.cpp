/*
 * Picks the rows of a table from a planned run and writes such rows as CSV text, with a header
 * line and CRLF line ends.
 */
#include "params/run_table.h"

#include <cstddef>

#include "params/number_text.h"

namespace kelvox {

namespace {

constexpr std::size_t kStepsPerFrame = 60;  // a frame is one simulated hour of minute steps

}  // namespace

std::vector<RunTableRow> RunTableRows(const PlannedRun& run, RowSpacing spacing) {
  const std::size_t stride = spacing == RowSpacing::kHourly ? kStepsPerFrame : 1;
  const std::size_t last = static_cast<std::size_t>(run.steps);
  std::vector<RunTableRow> rows;
  // Step 0 and the last step both count, so the series need run.steps + 1 entries. 120 steps give
  // 121 rows, or 3 hourly ones from steps 0, 60 and 120.
  rows.reserve(last / stride + 1);
  for (std::size_t i = 0; i <= last; i += stride) {
    rows.push_back({run.time[i], run.bacteria[i], run.nutrient[i]});
  }
  return rows;
}

std::string RunTableCsv(const std::vector<RunTableRow>& rows) {
  std::string csv = "Time [h],Biomass N [g/l],Nutrient S [g/l]\r\n";
  for (const RunTableRow& row : rows) {
    csv += RoundTripNumberText(row.time);
    csv += ',';
    csv += RoundTripNumberText(row.bacteria);
    csv += ',';
    csv += RoundTripNumberText(row.nutrient);
    csv += "\r\n";
  }
  return csv;
}

}  // namespace kelvox
