#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>

#include "app/kelvox_main.h"
#include "app/startup/window_set.h"

namespace {

// Start-up to the main window shown: the three windows with the 600 pictures
// created, the main window shown and its first paint done.
void BM_StartUpToMainWindowShown(benchmark::State& state) {
  for (auto _ : state) {
    kelvox::CreateWindows();
    kelvox::fKelvox->show();
    QApplication::processEvents();
    kelvox::fKelvox->grab();  // the first paint
    state.PauseTiming();
    kelvox::DestroyWindows();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_StartUpToMainWindowShown)->Unit(benchmark::kMillisecond);

}  // namespace
