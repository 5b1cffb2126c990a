#include "model/run_planning.h"

#include <cmath>

#include "model/float_rule.h"
#include "model/model_step.h"
#include "model/planned_run.h"
#include "model/step_kernel.h"

namespace kelvox {

PlanningLimitError::PlanningLimitError()
    : std::runtime_error("The culture does not come to its end within 10000 hours") {}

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

enum class BlockEnd { kBlockDone, kCultureEnded, kBeyondLimit };

// Simulates up to kBlockSteps planning steps without checks. The time is
// accumulated by addition, as its rounding decides the hour count.
template <bool PlainMonod>
BlockEnd SimulateBlock(Culture& culture, const GrowthParameters& p, int& stepsDone) {
  double N = culture.N;
  double S = culture.S;
  double t = culture.t;
  double maxBiomass = culture.maxBiomass;
  BlockEnd end = BlockEnd::kBlockDone;
  int done = 0;
  while (done < kBlockSteps) {
    t += kPlanningStep;
    UncheckedModelStep(N, S, p.r, p.a, p.gamma, p.m, kPlanningStep);
    if (maxBiomass < N) maxBiomass = N;
    ++done;
    // One-sided: a biomass above the final biomass also ends the run.
    const bool ended =
        PlainMonod ? ((p.gamma * p.S0) + p.N0) - N < kEndThreshold : N < kEndThreshold;
    if (ended) {
      end = BlockEnd::kCultureEnded;
      break;
    }
    if (t > kPlanningLimitHours) {
      end = BlockEnd::kBeyondLimit;
      break;
    }
  }
  fp::Pin(N, S, t, maxBiomass);
  culture = {N, S, t, maxBiomass};
  stepsDone = done;
  return end;
}

// The same steps with every operation checked, to find the one that raised a
// flag. maxBiomass follows step by step, so an error leaves the value reached.
BlockEnd ReplayBlock(Culture& culture, const GrowthParameters& p, bool plainMonod, int steps,
                     double& maxBiomass) {
  for (int i = 0; i < steps; ++i) {
    culture.t = fp::Add(culture.t, kPlanningStep);
    ModelStep(culture.N, culture.S, p.r, p.a, p.gamma, p.m, kPlanningStep);
    if (CheckedLess(culture.maxBiomass, culture.N)) culture.maxBiomass = culture.N;
    maxBiomass = culture.maxBiomass;
    const bool ended =
        plainMonod
            ? CheckedLess(fp::Subtract(fp::Add(fp::Multiply(p.gamma, p.S0), p.N0), culture.N),
                          kEndThreshold)
            : CheckedLess(culture.N, kEndThreshold);
    if (ended) return BlockEnd::kCultureEnded;
    if (culture.t > kPlanningLimitHours) return BlockEnd::kBeyondLimit;
  }
  return BlockEnd::kBlockDone;
}

}  // namespace

void PlanRunLength(const GrowthParameters& p, SeriesMode mode, int32_t& steps, int32_t& hours,
                   double& maxBiomass) {
  const bool plainMonod = (p.m == 0.0);  // a negative zero counts as 0
  Culture culture{p.N0, p.S0, 0.0, p.N0};
  maxBiomass = p.N0;

  BlockEnd end = BlockEnd::kBlockDone;
  while (end == BlockEnd::kBlockDone) {
    const Culture blockStart = culture;
    int stepsDone = 0;
    fp::ClearFlags();
    end = plainMonod ? SimulateBlock<true>(culture, p, stepsDone)
                     : SimulateBlock<false>(culture, p, stepsDone);
    if (fp::PendingFault() != FloatFault::kNone) {
      culture = blockStart;
      end = ReplayBlock(culture, p, plainMonod, stepsDone, maxBiomass);
    }
    maxBiomass = culture.maxBiomass;
  }
  if (end == BlockEnd::kBeyondLimit) throw PlanningLimitError();

  // The whole hours of the run plus a margin of 2 hours, 3 more without
  // maintenance, where the curve only approaches its end value.
  int32_t plannedHours = static_cast<int32_t>(std::trunc(culture.t + 1.0)) + 2;
  if (plainMonod) {
    maxBiomass = fp::Add(fp::Multiply(p.gamma, p.S0), p.N0);
    plannedHours += 3;
  }
  if (mode == SeriesMode::kGraph) maxBiomass = fp::Divide(maxBiomass, fp::Multiply(p.a, p.gamma));
  hours = plannedHours;
  steps = plannedHours * kSeriesStepsPerHour;
}

namespace {

void StartSeries(double N0, double S0, int32_t steps, std::vector<double>& aTime,
                 std::vector<double>& aBacteria, std::vector<double>& aNutrient) {
  for (auto* series : {&aTime, &aBacteria, &aNutrient}) {
    series->clear();
    series->reserve(static_cast<size_t>(steps) + 1);
  }
  aTime.push_back(0.0);
  aBacteria.push_back(N0);
  aNutrient.push_back(S0);
}

// The time of step i is computed anew from i, not accumulated, so that the
// last element is exactly `hours`.
double SeriesTime(int32_t i, int32_t steps, int32_t hours) {
  return static_cast<double>(static_cast<int64_t>(i) * hours) / static_cast<double>(steps);
}

template <typename Step>
void SimulateSeries(const GrowthParameters& p, int32_t steps, int32_t hours, Step step,
                    std::vector<double>& aTime, std::vector<double>& aBacteria,
                    std::vector<double>& aNutrient) {
  StartSeries(p.N0, p.S0, steps, aTime, aBacteria, aNutrient);
  const double seriesStep = static_cast<double>(hours) / static_cast<double>(steps);
  double N = p.N0;
  double S = p.S0;
  for (int32_t i = 1; i <= steps; ++i) {
    step(N, S, p.r, p.a, p.gamma, p.m, seriesStep);
    aTime.push_back(SeriesTime(i, steps, hours));
    aBacteria.push_back(N);
    aNutrient.push_back(S);
  }
}

template <typename DivideOp>
void ScaleSeries(double biomassScale, double a, DivideOp divide, std::vector<double>& aBacteria,
                 std::vector<double>& aNutrient) {
  for (size_t i = 0; i < aBacteria.size(); ++i) {
    aBacteria[i] = divide(aBacteria[i], biomassScale);
    aNutrient[i] = divide(aNutrient[i], a);
  }
}

}  // namespace

void FillRunSeries(const GrowthParameters& p, SeriesMode mode, int32_t steps, int32_t hours,
                   std::vector<double>& time, std::vector<double>& bacteria,
                   std::vector<double>& nutrient) {
  const auto plainDivide = [](double x, double y) { return x / y; };
  const bool graphMode = (mode == SeriesMode::kGraph);

  // The whole series is computed without checks; only when a flag is up is it
  // computed again with every operation checked, which stops at the failing one
  // with the elements stored so far.
  fp::ClearFlags();
  SimulateSeries(p, steps, hours, UncheckedModelStep, time, bacteria, nutrient);
  if (graphMode) {
    double scale = p.a * p.gamma;
    fp::Pin(scale);
    ScaleSeries(scale, p.a, plainDivide, bacteria, nutrient);
  }
  if (!bacteria.empty()) fp::Pin(bacteria.back(), nutrient.back());
  if (fp::PendingFault() == FloatFault::kNone) return;

  SimulateSeries(p, steps, hours, ModelStep, time, bacteria, nutrient);
  if (graphMode) ScaleSeries(fp::Multiply(p.a, p.gamma), p.a, fp::Divide, bacteria, nutrient);
}

PlannedRun PlanGrowthRun(const GrowthParameters& parameters, SeriesMode mode) {
  PlannedRun run;
  PlanRunLength(parameters, mode, run.steps, run.hours, run.maxBiomass);
  FillRunSeries(parameters, mode, run.steps, run.hours, run.time, run.bacteria, run.nutrient);
  return run;
}

namespace {
SeriesMode ModeOf(bool runMode) { return runMode ? SeriesMode::kRun : SeriesMode::kGraph; }
}  // namespace

void PlanRun(double N0, double S0, double r, double a, double gamma, double m, bool runMode,
             int32_t& steps, int32_t& hours, double& maxBiomass) {
  PlanRunLength({N0, S0, r, a, gamma, m}, ModeOf(runMode), steps, hours, maxBiomass);
}

void FillSeries(double N0, double S0, double r, double a, double gamma, double m, int32_t steps,
                int32_t hours, bool runMode, std::vector<double>& aTime,
                std::vector<double>& aBacteria, std::vector<double>& aNutrient) {
  FillRunSeries({N0, S0, r, a, gamma, m}, ModeOf(runMode), steps, hours, aTime, aBacteria,
                aNutrient);
}

}  // namespace kelvox
