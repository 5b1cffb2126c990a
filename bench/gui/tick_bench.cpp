// The ticks of the culture animation on the shown main window (offscreen):
// the heaviest tick, which shows all 600 pictures at once, and every tick of
// the default run. Each benchmark counts the heap allocations made inside the
// ticks, both through operator new and through the C allocator, which Qt's
// strings and containers call directly.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "app/kelvox_main.h"
#include "app/scaled_windows.h"
#include "app/startup/window_set.h"
#include "app/support/culture_pictures.h"
#include "app/support/field_colour.h"
#include "app/support/scaled_contents.h"
#include "gui_test_support.h"
#include "params/rules/number_text.h"
#include "params/rules/separators.h"

// The counting allocator needs glibc's own entry points; a sanitizer brings
// its own allocator, and then nothing is counted.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define KELVOX_COUNT_ALLOCATIONS 1
#else
#define KELVOX_COUNT_ALLOCATIONS 0
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#undef KELVOX_COUNT_ALLOCATIONS
#define KELVOX_COUNT_ALLOCATIONS 0
#endif
#endif

namespace {

// Counted only on the thread that measures, and only while it measures.
thread_local bool tCounting = false;
std::uint64_t gOperatorNews = 0;
std::uint64_t gAllocatorCalls = 0;

struct AllocationCount {
  std::uint64_t operatorNews = 0;
  std::uint64_t allocatorCalls = 0;  // malloc, calloc and realloc, operator new's included
};

// Counts the allocations of everything between construction and Stop().
class CountedSection {
 public:
  CountedSection() : newsBefore_(gOperatorNews), callsBefore_(gAllocatorCalls) { tCounting = true; }
  AllocationCount Stop() {
    tCounting = false;
    return {gOperatorNews - newsBefore_, gAllocatorCalls - callsBefore_};
  }

 private:
  std::uint64_t newsBefore_;
  std::uint64_t callsBefore_;
};

}  // namespace

#if KELVOX_COUNT_ALLOCATIONS
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* pointer, std::size_t size) noexcept;

// glibc lets a program define its own allocator entry points; these forward to
// glibc's own and only count, so free() stays glibc's.
void* malloc(std::size_t size) noexcept {
  if (tCounting) ++gAllocatorCalls;
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  if (tCounting) ++gAllocatorCalls;
  return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) noexcept {
  if (tCounting) ++gAllocatorCalls;
  return __libc_realloc(pointer, size);
}
}

void* operator new(std::size_t size) {
  if (tCounting) ++gOperatorNews;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (tCounting) ++gOperatorNews;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace {

using kelvox::fKelvox;
using kelvox::TfKelvoxProbe;

// The program's windows at a display size, the main one shown and painted.
class ShownWindows {
 public:
  explicit ShownWindows(int32_t percent = 100) {
    kelvox::SetCurrentSeparators({",", "."});
    kelvox::CreateWindows();
    // A screen that holds every size, so that only the scale differs.
    kelvox::ScaleWindows(percent, {0, 0, 4000, 3000});
    fKelvox->show();
    QApplication::processEvents();
  }
  ~ShownWindows() {
    kelvox::DestroyWindows();
    QApplication::processEvents();
  }
};

// What the screen shows of the main window. Drawn scaled, the window's own
// repaint leaves the scene to its view, which paints it apart.
void RepaintShownWindow() {
  fKelvox->repaint();
  if (QGraphicsView* view = kelvox::ScalingViewOf(fKelvox)) view->viewport()->repaint();
}

void StartRun(const char* maintenance) {
  fKelvox->ui.mFileNew->trigger();
  fKelvox->ui.edMaintenance->setText(maintenance);
  fKelvox->ui.btStart->click();
}

void ReportAllocations(benchmark::State& state, const AllocationCount& count, double ticks) {
#if KELVOX_COUNT_ALLOCATIONS
  state.counters["allocs_per_tick"] = static_cast<double>(count.allocatorCalls) / ticks;
  state.counters["new_per_tick"] = static_cast<double>(count.operatorNews) / ticks;
#else
  (void)state;
  (void)count;
  (void)ticks;
#endif
}

// Without maintenance the pictures wanted reach 600 at the fourth frame (hour
// 3); with none shown before, that tick shows and places all 600. The window
// is drawn at the designed size or, through its scaling view, at another.
void BM_HeaviestTick(benchmark::State& state, bool withRepaint, int32_t percent) {
  ShownWindows windows(percent);
  StartRun("0");
  fKelvox->tiBacteriaTimer();  // the first frame sets the pictures' scale
  AllocationCount total;
  for (auto _ : state) {
    state.PauseTiming();
    TfKelvoxProbe::HidePictures(*fKelvox);
    TfKelvoxProbe::GoToFrame(*fKelvox, 3);
    QApplication::processEvents();
    state.ResumeTiming();

    CountedSection section;
    fKelvox->tiBacteriaTimer();
    if (withRepaint) RepaintShownWindow();
    const AllocationCount count = section.Stop();
    total.operatorNews += count.operatorNews;
    total.allocatorCalls += count.allocatorCalls;
  }
  if (TfKelvoxProbe::iImagesShown(*fKelvox) != kelvox::kCulturePictures) {
    state.SkipWithError("the tick did not show 600 pictures");
  }
  ReportAllocations(state, total, static_cast<double>(state.iterations()));
}
BENCHMARK_CAPTURE(BM_HeaviestTick, tick, false, 100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeaviestTick, tick_and_repaint, true, 100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeaviestTick, tick_and_repaint_at_75_percent, true, 75)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeaviestTick, tick_and_repaint_at_150_percent, true, 150)
    ->Unit(benchmark::kMicrosecond);

// Every tick of the default run, the one that ends it included; the window is
// painted between ticks, outside the measured time, as the event loop would.
void BM_DefaultRunTicks(benchmark::State& state) {
  ShownWindows windows;
  AllocationCount total;
  double ticks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StartRun("0,25");
    QApplication::processEvents();
    state.ResumeTiming();
    while (fKelvox->ui.btStart->isEnabled()) {
      CountedSection section;
      fKelvox->tiBacteriaTimer();
      const AllocationCount count = section.Stop();
      total.operatorNews += count.operatorNews;
      total.allocatorCalls += count.allocatorCalls;
      ++ticks;
      state.PauseTiming();
      QApplication::processEvents();
      state.ResumeTiming();
    }
  }
  state.counters["ticks_per_run"] = ticks / static_cast<double>(state.iterations());
  state.counters["time_per_tick"] =
      benchmark::Counter(ticks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  ReportAllocations(state, total, ticks);
}
BENCHMARK(BM_DefaultRunTicks)->Unit(benchmark::kMillisecond);

// Where the allocations of a tick come from: each operation of a tick alone,
// on the shown window.
void BM_TickAllocationsByOperation(benchmark::State& state) {
  ShownWindows windows;
  QLineEdit* readOut = fKelvox->ui.edSimBacteria;
  kelvox::CulturePictures& pictures = *fKelvox->imCulture;
  QWidget* bar = fKelvox->ui.shNutrient;
  AllocationCount numberText, textForQt, setText, showPicture, hidePicture, barWidth, colour;
  bool firstOfTwo = true;
  const auto measure = [](AllocationCount& sum, auto operation) {
    CountedSection section;
    operation();
    const AllocationCount count = section.Stop();
    sum.operatorNews += count.operatorNews;
    sum.allocatorCalls += count.allocatorCalls;
  };
  for (auto _ : state) {
    std::string number;
    // Two values in turn, as the display changes from frame to frame.
    const double biomass = firstOfTwo ? 0.0046 : 0.0047;
    const int width = firstOfTwo ? 1000 : 900;
    measure(numberText, [&] { number = kelvox::FixedPointText(biomass, 8); });
    QString text;
    measure(textForQt, [&] { text = QString::fromStdString(number + " g/l"); });
    measure(setText, [&] { readOut->setText(text); });
    measure(showPicture, [&] {
      pictures.Place(1, QPoint(width, 100));
      pictures.ShowFirst(1);
    });
    measure(hidePicture, [&] { pictures.ShowFirst(0); });
    measure(barWidth, [&] { bar->setGeometry(QRect(bar->pos(), QSize(width, bar->height()))); });
    measure(colour, [&] {
      kelvox::SetFieldColour(fKelvox->ui.edSimBacteriaDiff,
                             firstOfTwo ? kelvox::FieldColour::kLime : kelvox::FieldColour::kRed);
    });
    firstOfTwo = !firstOfTwo;
    state.PauseTiming();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  const auto report = [&](const char* name, const AllocationCount& count) {
    state.counters[std::string(name) + "_allocs"] = static_cast<double>(count.allocatorCalls) / n;
    state.counters[std::string(name) + "_new"] = static_cast<double>(count.operatorNews) / n;
  };
  report("FixedPointText", numberText);
  report("fromStdString", textForQt);
  report("setText", setText);
  report("movePlusShow", showPicture);
  report("hide", hidePicture);
  report("barGeometry", barWidth);
  report("colourChange", colour);
}
BENCHMARK(BM_TickAllocationsByOperation)->Unit(benchmark::kMicrosecond);

}  // namespace
