#include "params/run_table.h"

#include <cstddef>

#include "params/number_text.h"

namespace kelvox {

namespace {

constexpr int32_t kStepsPerFrame = 60;  // a frame is one simulated hour of minute steps

// Pieces of about this size go to the writer: few calls, little memory.
constexpr std::size_t kPieceBytes = std::size_t{64} << 10;

constexpr char kHeader[] = "Time [h],Biomass N [g/l],Nutrient S [g/l]\r\n";

void AppendRecord(std::string& csv, const RunTableRow& row) {
  csv += RoundTripNumberText(row.time);
  csv += ',';
  csv += RoundTripNumberText(row.bacteria);
  csv += ',';
  csv += RoundTripNumberText(row.nutrient);
  csv += "\r\n";
}

}  // namespace

void ForEachRunTableRow(const PlannedRun& run, const GrowthParameters& parameters,
                        const RunOptions& options, RowSpacing spacing,
                        const std::function<void(const RunTableRow&)>& visit) {
  const int32_t stride = spacing == RowSpacing::kHourly ? kStepsPerFrame : 1;
  // As the run's first frame does; a negative zero counts as 0. A run cut short
  // by its end hour shows the biomass it has.
  const bool lastShowsNoBiomass = parameters.m != 0.0 && !run.cutShort;
  int32_t i = 0;
  ForEachSeriesStep(parameters, run.steps, run.hours, options, [&](double t, double N, double S) {
    if (i % stride == 0) visit({t, (i == run.steps && lastShowsNoBiomass) ? 0.0 : N, S});
    ++i;
  });
}

std::vector<RunTableRow> RunTableRows(const PlannedRun& run, const GrowthParameters& parameters,
                                      const RunOptions& options, RowSpacing spacing) {
  std::vector<RunTableRow> rows;
  ForEachRunTableRow(run, parameters, options, spacing,
                     [&rows](const RunTableRow& row) { rows.push_back(row); });
  return rows;
}

std::string RunTableCsv(const std::vector<RunTableRow>& rows) {
  std::string csv = kHeader;
  for (const RunTableRow& row : rows) AppendRecord(csv, row);
  return csv;
}

void WriteRunTableCsv(const PlannedRun& run, const GrowthParameters& parameters,
                      const RunOptions& options, RowSpacing spacing,
                      const std::function<void(std::string_view)>& write) {
  std::string piece = kHeader;
  piece.reserve(kPieceBytes + 256);
  ForEachRunTableRow(run, parameters, options, spacing, [&](const RunTableRow& row) {
    AppendRecord(piece, row);
    if (piece.size() >= kPieceBytes) {
      write(piece);
      piece.clear();
    }
  });
  write(piece);
}

}  // namespace kelvox
