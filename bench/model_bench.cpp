#include <benchmark/benchmark.h>

#include <vector>

#include "model/run_planning.h"
#include "model/step_kernel.h"

namespace kelvox {
namespace {

constexpr double kN0 = 0.0046, kS0 = 0.6, kR = 1.35, kA = 0.004, kGamma = 0.23, kM = 0.25;

void BM_PlanRunDefault(benchmark::State& state) {
  int32_t steps = 0, hours = 0;
  double maxBiomass = 0.0;
  for (auto _ : state) {
    PlanRun(kN0, kS0, kR, kA, kGamma, kM, true, steps, hours, maxBiomass);
    benchmark::DoNotOptimize(maxBiomass);
  }
  state.counters["ns_per_step"] = benchmark::Counter(
      145568.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlanRunDefault)->Unit(benchmark::kMillisecond);

// The planning loop's arithmetic alone, without any floating-point check: the
// limit that PlanRun is measured against.
void BM_BarePlanningLoop(benchmark::State& state) {
  for (auto _ : state) {
    double N = kN0, S = kS0, t = 0.0, maxBiomass = kN0;
    benchmark::DoNotOptimize(N);
    do {
      t += 1.0 / 3600.0;
      UncheckedModelStep(N, S, kR, kA, kGamma, kM, 1.0 / 3600.0);
      if (maxBiomass < N) maxBiomass = N;
    } while (!(N < 1e-5));
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(maxBiomass);
  }
  state.counters["ns_per_step"] = benchmark::Counter(
      145568.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BarePlanningLoop)->Unit(benchmark::kMillisecond);

void BM_FillSeriesDefault(benchmark::State& state) {
  std::vector<double> time, bacteria, nutrient;
  for (auto _ : state) {
    FillSeries(kN0, kS0, kR, kA, kGamma, kM, 2580, 43, true, time, bacteria, nutrient);
    benchmark::DoNotOptimize(bacteria.data());
  }
}
BENCHMARK(BM_FillSeriesDefault)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvox
