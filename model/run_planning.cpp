#include "model/run_planning.h"

#include <cmath>
#include <functional>
#include <limits>

#include "base/translated_text.h"
#include "model/float_rule.h"
#include "model/model_step.h"
#include "model/planned_run.h"
#include "model/vector_registers.h"

namespace kelvox {

PlanningLimitError::PlanningLimitError()
    : InvalidDataError(
          Translated("Kelvox", "The culture does not come to its end within 10000 hours")) {}

namespace {

constexpr double kPlanningStep = 1.0 / 3600.0;  // one simulated second, in hours
constexpr double kEndThreshold = 1e-5;          // g/l
constexpr int32_t kSeriesStepsPerHour = 60;

// Steps simulated between two reads of the floating-point flags. Reading them
// after every step would cost more than the step itself.
constexpr int kBlockSteps = 4096;

struct Culture {
  double N;
  double S;
  double t;
  double maxBiomass;
};

enum class BlockEnd { kBlockDone, kCultureEnded, kEndOfRun, kBeyondLimit };

// The lag and the end of the run as the planning compares them with the time:
// no end of the run is an end at infinity.
struct PlanningBounds {
  double lag;
  double endOfRun;
};

PlanningBounds BoundsOf(const RunOptions& options) {
  return {options.lagHours, options.endAtHours ? static_cast<double>(*options.endAtHours)
                                               : std::numeric_limits<double>::infinity()};
}

// The biomass the nutrient allows without maintenance: N0 + gamma * S0.
template <typename Arithmetic>
double FinalBiomass(const GrowthParameters& p) {
  return Arithmetic::Add(Arithmetic::Multiply(p.gamma, p.S0), p.N0);
}

// The end of a culture: without maintenance its biomass has come within the
// threshold of the final biomass (one-sided: a biomass above it also ends the
// run), with maintenance it has died down below the threshold.
template <typename Arithmetic, bool PlainMonod>
bool CultureEnded(const GrowthParameters& p, double N) {
  if constexpr (PlainMonod) {
    return Arithmetic::Less(Arithmetic::Subtract(FinalBiomass<Arithmetic>(p), N), kEndThreshold);
  } else {
    return Arithmetic::Less(N, kEndThreshold);
  }
}

// Simulates up to `maxSteps` planning steps from `culture`, which it advances.
// The time is accumulated by addition, as its rounding decides the hour count.
// With checked arithmetic `maxBiomass` follows step by step, so that an error
// leaves the value reached; else it is left to the caller.
template <typename Arithmetic, bool PlainMonod>
BlockEnd SimulateSteps(Culture& culture, const GrowthParameters& p, const PlanningBounds& bounds,
                       int maxSteps, int& stepsDone, double& maxBiomass) {
  Culture c = culture;
  BlockEnd end = BlockEnd::kBlockDone;
  int done = 0;
  while (done < maxSteps) {
    // A step that starts within the lag changes nothing.
    const bool growing = !Arithmetic::Less(c.t, bounds.lag);
    c.t = Arithmetic::Add(c.t, kPlanningStep);
    if (growing) ModelStepWith<Arithmetic>(c.N, c.S, p.r, p.a, p.gamma, p.m, kPlanningStep);
    if (Arithmetic::Less(c.maxBiomass, c.N)) c.maxBiomass = c.N;
    if constexpr (Arithmetic::kChecked) maxBiomass = c.maxBiomass;
    ++done;
    if (CultureEnded<Arithmetic, PlainMonod>(p, c.N)) {
      end = BlockEnd::kCultureEnded;
      break;
    }
    if (!Arithmetic::Less(c.t, bounds.endOfRun)) {
      end = BlockEnd::kEndOfRun;
      break;
    }
    if (c.t > kPlanningLimitHours) {
      end = BlockEnd::kBeyondLimit;
      break;
    }
  }
  fp::Pin(c.N, c.S, c.t, c.maxBiomass);
  culture = c;
  stepsDone = done;
  return end;
}

// Plans block by block without checks; a block that raised a flag is simulated
// again from its start with every operation checked, to find the one that did.
template <bool PlainMonod>
double SimulateToTheEnd(const GrowthParameters& p, const PlanningBounds& bounds, double& maxBiomass,
                        BlockEnd& end) {
  Culture culture{p.N0, p.S0, 0.0, p.N0};
  maxBiomass = p.N0;
  end = BlockEnd::kBlockDone;
  while (end == BlockEnd::kBlockDone) {
    const Culture blockStart = culture;
    int stepsDone = 0;
    fp::ClearFlags();
    end = SimulateSteps<PlainArithmetic, PlainMonod>(culture, p, bounds, kBlockSteps, stepsDone,
                                                     maxBiomass);
    if (fp::PendingFault() != FloatFault::kNone) {
      culture = blockStart;
      int replayed = 0;
      end = SimulateSteps<CheckedArithmetic, PlainMonod>(culture, p, bounds, stepsDone, replayed,
                                                         maxBiomass);
    }
    maxBiomass = culture.maxBiomass;
  }
  if (end == BlockEnd::kBeyondLimit) throw PlanningLimitError();
  return culture.t;
}

}  // namespace

bool PlanRun(const GrowthParameters& p, SeriesMode mode, int32_t& steps, int32_t& hours,
             double& maxBiomass, const RunOptions& options) {
  ReleaseUpperVectorHalves();
  const bool plainMonod = (p.m == 0.0);  // a negative zero counts as 0
  const PlanningBounds bounds = BoundsOf(options);
  BlockEnd end = BlockEnd::kBlockDone;
  const double endTime = plainMonod ? SimulateToTheEnd<true>(p, bounds, maxBiomass, end)
                                    : SimulateToTheEnd<false>(p, bounds, maxBiomass, end);

  // The whole hours of the run plus a margin of 2 hours, 3 more without
  // maintenance, where the curve only approaches its end value.
  int32_t plannedHours = static_cast<int32_t>(std::trunc(endTime + 1.0)) + 2;
  if (plainMonod) {
    maxBiomass = FinalBiomass<CheckedArithmetic>(p);
    plannedHours += 3;
  }
  // A run planned longer than its end ends there; one whose planning reached
  // the end before the culture's end has been cut short, its culture alive.
  const bool cutShort = (end == BlockEnd::kEndOfRun);
  if (options.endAtHours && (cutShort || plannedHours > *options.endAtHours)) {
    plannedHours = *options.endAtHours;
  }
  if (mode == SeriesMode::kGraph) maxBiomass = fp::Divide(maxBiomass, fp::Multiply(p.a, p.gamma));
  hours = plannedHours;
  steps = plannedHours * kSeriesStepsPerHour;
  return cutShort;
}

namespace {

void StartSeries(int32_t steps, std::vector<double>& time, std::vector<double>& bacteria,
                 std::vector<double>& nutrient) {
  for (auto* series : {&time, &bacteria, &nutrient}) {
    series->clear();
    series->reserve(static_cast<size_t>(steps) + 1);
  }
}

// The time of step i is computed anew from i, not accumulated, so that the
// last element is exactly `hours`.
double SeriesTime(int32_t i, int32_t steps, int32_t hours) {
  return static_cast<double>(static_cast<int64_t>(i) * hours) / static_cast<double>(steps);
}

// The number of leading series steps that start within the lag.
int32_t LagSteps(double lagHours, int32_t steps, int32_t hours) {
  int32_t lagSteps = 0;
  while (lagSteps < steps && SeriesTime(lagSteps, steps, hours) < lagHours) ++lagSteps;
  return lagSteps;
}

// Gives `visit` the time, N and S of every series step, 0 (the initial state)
// to steps, in order.
template <typename Arithmetic, typename Visit>
void SimulateSeriesSteps(const GrowthParameters& p, int32_t steps, int32_t hours, double lagHours,
                         Visit&& visit) {
  const double seriesStep = static_cast<double>(hours) / static_cast<double>(steps);
  double N = p.N0;
  double S = p.S0;
  visit(0.0, N, S);
  const int32_t lagSteps = LagSteps(lagHours, steps, hours);
  for (int32_t i = 1; i <= steps; ++i) {
    if (i > lagSteps) ModelStepWith<Arithmetic>(N, S, p.r, p.a, p.gamma, p.m, seriesStep);
    visit(SeriesTime(i, steps, hours), N, S);
  }
}

template <typename Arithmetic>
void SimulateSeries(const GrowthParameters& p, int32_t steps, int32_t hours, double lagHours,
                    std::vector<double>& time, std::vector<double>& bacteria,
                    std::vector<double>& nutrient) {
  StartSeries(steps, time, bacteria, nutrient);
  SimulateSeriesSteps<Arithmetic>(p, steps, hours, lagHours, [&](double t, double N, double S) {
    time.push_back(t);
    bacteria.push_back(N);
    nutrient.push_back(S);
  });
}

// Graph mode: biomass divided by a * gamma, nutrient by a, element by element.
template <typename Arithmetic>
void ScaleSeries(const GrowthParameters& p, std::vector<double>& bacteria,
                 std::vector<double>& nutrient) {
  double biomassScale = Arithmetic::Multiply(p.a, p.gamma);
  fp::Pin(biomassScale);
  for (size_t i = 0; i < bacteria.size(); ++i) {
    bacteria[i] = Arithmetic::Divide(bacteria[i], biomassScale);
    nutrient[i] = Arithmetic::Divide(nutrient[i], p.a);
  }
}

template <typename Arithmetic>
void SimulateAndScaleSeries(const GrowthParameters& p, SeriesMode mode, int32_t steps,
                            int32_t hours, double lagHours, std::vector<double>& time,
                            std::vector<double>& bacteria, std::vector<double>& nutrient) {
  SimulateSeries<Arithmetic>(p, steps, hours, lagHours, time, bacteria, nutrient);
  if (mode == SeriesMode::kGraph) ScaleSeries<Arithmetic>(p, bacteria, nutrient);
}

}  // namespace

void FillSeries(const GrowthParameters& p, SeriesMode mode, int32_t steps, int32_t hours,
                std::vector<double>& time, std::vector<double>& bacteria,
                std::vector<double>& nutrient, const RunOptions& options) {
  // The whole series is computed without checks; only when a flag is up is it
  // computed again with every operation checked, which stops at the failing one
  // with the elements stored so far.
  ReleaseUpperVectorHalves();
  fp::ClearFlags();
  SimulateAndScaleSeries<PlainArithmetic>(p, mode, steps, hours, options.lagHours, time, bacteria,
                                          nutrient);
  if (!bacteria.empty()) fp::Pin(bacteria.back(), nutrient.back());
  if (fp::PendingFault() == FloatFault::kNone) return;
  SimulateAndScaleSeries<CheckedArithmetic>(p, mode, steps, hours, options.lagHours, time, bacteria,
                                            nutrient);
}

void ForEachSeriesStep(const GrowthParameters& p, int32_t steps, int32_t hours,
                       const RunOptions& options,
                       const std::function<void(double t, double N, double S)>& visit) {
  // A first pass without checks and without a visit finds whether a flag
  // goes up; then the checked pass raises the error before anything was
  // visited. The visited pass repeats the same plain arithmetic.
  double lastN = p.N0;
  double lastS = p.S0;
  const auto keepLast = [&](double, double N, double S) {
    lastN = N;
    lastS = S;
  };
  fp::ClearFlags();
  SimulateSeriesSteps<PlainArithmetic>(p, steps, hours, options.lagHours, keepLast);
  fp::Pin(lastN, lastS);
  if (fp::PendingFault() != FloatFault::kNone) {
    SimulateSeriesSteps<CheckedArithmetic>(p, steps, hours, options.lagHours, keepLast);
  }
  SimulateSeriesSteps<PlainArithmetic>(p, steps, hours, options.lagHours, visit);
}

PlannedRun PlanRun(const GrowthParameters& parameters, SeriesMode mode, const RunOptions& options) {
  PlannedRun run;
  run.cutShort = PlanRun(parameters, mode, run.steps, run.hours, run.maxBiomass, options);
  return run;
}

PlannedRun PlanGrowthRun(const GrowthParameters& parameters, SeriesMode mode,
                         const RunOptions& options) {
  PlannedRun run = PlanRun(parameters, mode, options);
  FillSeries(parameters, mode, run.steps, run.hours, run.time, run.bacteria, run.nutrient, options);
  return run;
}

namespace {
SeriesMode ModeOf(bool runMode) { return runMode ? SeriesMode::kRun : SeriesMode::kGraph; }
}  // namespace

void PlanRun(double N0, double S0, double r, double a, double gamma, double m, bool runMode,
             int32_t& steps, int32_t& hours, double& maxBiomass) {
  PlanRun({N0, S0, r, a, gamma, m}, ModeOf(runMode), steps, hours, maxBiomass);
}

void FillSeries(double N0, double S0, double r, double a, double gamma, double m, int32_t steps,
                int32_t hours, bool runMode, std::vector<double>& aTime,
                std::vector<double>& aBacteria, std::vector<double>& aNutrient) {
  FillSeries({N0, S0, r, a, gamma, m}, ModeOf(runMode), steps, hours, aTime, aBacteria, aNutrient);
}

}  // namespace kelvox
