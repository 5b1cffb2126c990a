#pragma once

// A planned run as a table for spreadsheets: what the run shows, as CSV.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/planned_run.h"
#include "model/run_options.h"

namespace kelvox {

struct RunTableRow {
  double time;      // hours
  double bacteria;  // N, g/l
  double nutrient;  // S, g/l

  friend bool operator==(const RunTableRow&, const RunTableRow&) = default;
};

enum class RowSpacing { kHourly, kEveryMinute };

// The model's states of a run in run mode: one row per frame (every simulated
// hour, 0 to the last) or per series step (every model minute). The last row
// holds the model's value too, where the animation's last frame shows no
// biomass: a fit of ln N needs it.
std::vector<RunTableRow> RunTableRows(const PlannedRun& run, RowSpacing spacing);

// RFC 4180: a header row naming the columns with their units, then one record
// per row, every line ended by CR LF. Each number is written in the shortest
// form that reads back as the same double, with a decimal point.
std::string RunTableCsv(const std::vector<RunTableRow>& rows);

// The same CSV for a run of the planned length (PlanRun, whose
// series it does not read), simulated again and given to `write` in pieces of
// some kilobytes as its rows are made: memory stays the same however long the
// run. Raises FloatingPointError before the first piece.
void WriteRunTableCsv(const PlannedRun& length, const GrowthParameters& parameters,
                      const RunOptions& options, RowSpacing spacing,
                      const std::function<void(std::string_view)>& write);

}  // namespace kelvox
