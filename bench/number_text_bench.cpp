#include <benchmark/benchmark.h>

#include <string>

#include "params/rules/number_text.h"
#include "params/rules/separators.h"

namespace kelvox {
namespace {

// The biomass read-out of every animation tick.
void BM_FixedPointText8(benchmark::State& state) {
  const NumberSeparators separators;
  double biomass = 0.11577466039193525;
  for (auto _ : state) {
    benchmark::DoNotOptimize(biomass);
    std::string text = FixedPointText(biomass, 8, separators);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FixedPointText8);

// A parameter field after Reset or a sample load.
void BM_GeneralNumberText(benchmark::State& state) {
  const NumberSeparators separators;
  double biomass = 0.0046;
  for (auto _ : state) {
    benchmark::DoNotOptimize(biomass);
    std::string text = GeneralNumberText(biomass, separators);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_GeneralNumberText);

// A typed parameter in a locale with a decimal comma.
void BM_LocaleNumberReading(benchmark::State& state) {
  const NumberSeparators separators{",", "."};
  const std::string text = "0,0046";
  for (auto _ : state) {
    double value = LocaleNumberReading(text, separators);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_LocaleNumberReading);

}  // namespace
}  // namespace kelvox
