#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/rules/step_error.h"
#include "model/float_rule.h"
#include "model/growth_parameters.h"
#include "model/model_step.h"
#include "model/run_planning.h"

namespace kelvox {
namespace {

constexpr GrowthParameters kDefaults{0.0046, 0.6, 1.35, 0.004, 0.23, 0.25};
constexpr double kPlanningStep = 1.0 / 3600.0;
// Planning steps of the default run, by which the figures per step are divided.
constexpr int64_t kDefaultPlanningSteps = 145568;

// The planning loop's arithmetic alone, without any floating-point check: the
// limit that PlanRun is measured against. Gives the number of steps.
int64_t BarePlanningLoop() {
  const GrowthParameters& p = kDefaults;
  double N = p.N0, S = p.S0, t = 0.0, maxBiomass = p.N0;
  int64_t steps = 0;
  benchmark::DoNotOptimize(N);
  do {
    t += kPlanningStep;
    ModelStepWith<PlainArithmetic>(N, S, p.r, p.a, p.gamma, p.m, kPlanningStep);
    if (maxBiomass < N) maxBiomass = N;
    ++steps;
  } while (!(N < 1e-5));
  benchmark::DoNotOptimize(t);
  benchmark::DoNotOptimize(maxBiomass);
  return steps;
}

// A figure per step is only right while the default run takes the steps it
// assumes; checked once, before anything is timed.
void RequireDefaultStepCount() {
  static const bool checked = [] {
    const int64_t steps = BarePlanningLoop();
    if (steps != kDefaultPlanningSteps) {
      std::fprintf(stderr, "The default run takes %lld planning steps, not %lld\n",
                   static_cast<long long>(steps), static_cast<long long>(kDefaultPlanningSteps));
      std::abort();
    }
    return true;
  }();
  (void)checked;
}

benchmark::Counter NanosecondsPerStep() {
  return benchmark::Counter(
      static_cast<double>(kDefaultPlanningSteps),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PlanRunDefault(benchmark::State& state) {
  RequireDefaultStepCount();
  const GrowthParameters& p = kDefaults;
  int32_t steps = 0, hours = 0;
  double maxBiomass = 0.0;
  for (auto _ : state) {
    PlanRun(p.N0, p.S0, p.r, p.a, p.gamma, p.m, true, steps, hours, maxBiomass);
    benchmark::DoNotOptimize(maxBiomass);
  }
  state.counters["ns_per_step"] = NanosecondsPerStep();
}
BENCHMARK(BM_PlanRunDefault)->Unit(benchmark::kMillisecond);

void BM_BarePlanningLoop(benchmark::State& state) {
  RequireDefaultStepCount();
  for (auto _ : state) benchmark::DoNotOptimize(BarePlanningLoop());
  state.counters["ns_per_step"] = NanosecondsPerStep();
}
BENCHMARK(BM_BarePlanningLoop)->Unit(benchmark::kMillisecond);

void BM_FillSeriesDefault(benchmark::State& state) {
  const GrowthParameters& p = kDefaults;
  std::vector<double> time, bacteria, nutrient;
  for (auto _ : state) {
    FillSeries(p.N0, p.S0, p.r, p.a, p.gamma, p.m, 2580, 43, true, time, bacteria, nutrient);
    benchmark::DoNotOptimize(bacteria.data());
  }
}
BENCHMARK(BM_FillSeriesDefault)->Unit(benchmark::kMicrosecond);

// The check behind the main window's hint on a coarse step, which Start and
// Graph make: the growth and an hour after it, in one-minute and one-second
// steps side by side. The defaults grow for 3 hours, Nitrosomonas with
// m = 0.005 for about 100.
void BM_SeriesStepError(benchmark::State& state, GrowthParameters p) {
  for (auto _ : state) benchmark::DoNotOptimize(SeriesStepError(p));
}
BENCHMARK_CAPTURE(BM_SeriesStepError, defaults, kDefaults)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SeriesStepError, nitrosomonas,
                  GrowthParameters{0.0046, 0.6, 0.0375, 0.0005, 0.23, 0.005})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvox
