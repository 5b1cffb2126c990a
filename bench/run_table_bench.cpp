// The per-minute table of the longest run: written as it is simulated, its
// memory stays that of a short run. The process's peak memory is reported
// after each benchmark; the streamed one runs first, before any whole table
// has raised the peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "app/rules/run_table.h"
#include "model/growth_parameters.h"
#include "model/planned_run.h"

namespace {

using namespace kelvox;

// A slow culture ended at the longest run the settings allow: 600,000 minutes.
const GrowthParameters kSlowCulture{0.0046, 0.6, 1.35, 0.004, 0.23, 0.0001};
const RunOptions kLongestRun{0.0, 10000};

double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Both plan the run first, as the command line does.
void BM_PerMinuteTableStreamed(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const PlannedRun length = PlanRun(kSlowCulture, SeriesMode::kRun, kLongestRun);
    bytes = 0;
    WriteRunTableCsv(length, kSlowCulture, kLongestRun, RowSpacing::kEveryMinute,
                     [&bytes](std::string_view piece) { bytes += piece.size(); });
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["peak_MiB"] = PeakMebibytes();
}
BENCHMARK(BM_PerMinuteTableStreamed)->Unit(benchmark::kMillisecond);

// The same table made whole first, as one text, from the series kept whole.
void BM_PerMinuteTableMadeWhole(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const PlannedRun run = PlanGrowthRun(kSlowCulture, SeriesMode::kRun, kLongestRun);
    const std::string csv =
        RunTableCsv(RunTableRows(run, RowSpacing::kEveryMinute));
    bytes = csv.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["peak_MiB"] = PeakMebibytes();
}
BENCHMARK(BM_PerMinuteTableMadeWhole)->Unit(benchmark::kMillisecond);

}  // namespace
