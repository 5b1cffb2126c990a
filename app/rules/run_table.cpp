/*
 * Turns a run into rows of time, biomass and nutrient and writes them as CSV. There are two
 * routes: RunTableRows with RunTableCsv builds the whole table in memory from a stored series,
 * while WriteRunTableCsv simulates the series again and streams it. Both take their row spacing
 * from Stride and their line format from AppendRecord, which keeps the outputs alike.
 */
#include "app/rules/run_table.h"

#include <cstddef>

#include "params/rules/number_text.h"

namespace kelvox {

namespace {

constexpr std::size_t kStepsPerFrame = 60;  // a frame is one simulated hour of minute steps

// Pieces of about this size go to the writer: few calls, little memory.
constexpr std::size_t kPieceBytes = std::size_t{64} << 10;

constexpr char kHeader[] = "Time [h],Biomass N [g/l],Nutrient S [g/l]\r\n";

std::size_t Stride(RowSpacing spacing) {
  return spacing == RowSpacing::kHourly ? kStepsPerFrame : 1;
}

void AppendRecord(std::string& csv, const RunTableRow& row) {
  csv += RoundTripNumberText(row.time);
  csv += ',';
  csv += RoundTripNumberText(row.bacteria);
  csv += ',';
  csv += RoundTripNumberText(row.nutrient);
  csv += "\r\n";
}

}  // namespace

std::vector<RunTableRow> RunTableRows(const PlannedRun& run, RowSpacing spacing) {
  const std::size_t stride = Stride(spacing);
  const std::size_t last = static_cast<std::size_t>(run.steps);
  std::vector<RunTableRow> rows;
  // Both ends count: 180 steps at a stride of 60 give 180 / 60 + 1 = 4 rows, at 0, 60, 120 and
  // 180. Each series must therefore hold steps + 1 values.
  rows.reserve(last / stride + 1);
  for (std::size_t i = 0; i <= last; i += stride) {
    rows.push_back({run.time[i], run.bacteria[i], run.nutrient[i]});
  }
  return rows;
}

std::string RunTableCsv(const std::vector<RunTableRow>& rows) {
  std::string csv = kHeader;
  for (const RunTableRow& row : rows) AppendRecord(csv, row);
  return csv;
}

void WriteRunTableCsv(const PlannedRun& length, const GrowthParameters& parameters,
                      const RunOptions& options, RowSpacing spacing,
                      const std::function<void(std::string_view)>& write) {
  const std::size_t stride = Stride(spacing);
  std::string piece = kHeader;
  // The size is tested after a record is appended, so the spare bytes take the record that crosses
  // the limit.
  piece.reserve(kPieceBytes + 256);
  std::size_t i = 0;
  ForEachSeriesStep(parameters, length.steps, length.hours, options,
                    [&](double t, double N, double S) {
                      // Every step is counted, but only multiples of the stride become rows.
                      if (i % stride == 0) AppendRecord(piece, {t, N, S});
                      ++i;
                      if (piece.size() >= kPieceBytes) {
                        // The view given to write refers to this buffer, which is cleared next, so
                        // the receiver must use or copy it during the call.
                        write(piece);
                        piece.clear();
                      }
                    });
  // Sends what is left since the last full piece; for a short run this is the whole table, header
  // included.
  write(piece);
}

}  // namespace kelvox
