#include "model/run_planning.h"

#include <cmath>

#include "model/float_rule.h"
#include "model/planned_run.h"
#include "model/model_step.h"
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

struct Parameters {
  double N0, S0, r, a, gamma, m;
};

enum class BlockEnd { kBlockDone, kCultureEnded, kBeyondLimit };

// Simulates up to kBlockSteps planning steps without checks. The time is
// accumulated by addition, as its rounding decides the hour count.
template <bool PlainMonod>
BlockEnd SimulateBlock(Culture& culture, const Parameters& p, int& stepsDone) {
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
BlockEnd ReplayBlock(Culture& culture, const Parameters& p, bool plainMonod, int steps,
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

void PlanRun(double N0, double S0, double r, double a, double gamma, double m, bool runMode,
             int32_t& steps, int32_t& hours, double& maxBiomass) {
  const Parameters p{N0, S0, r, a, gamma, m};
  const bool plainMonod = (m == 0.0);  // a negative zero counts as 0
  Culture culture{N0, S0, 0.0, N0};
  maxBiomass = N0;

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
    maxBiomass = fp::Add(fp::Multiply(gamma, S0), N0);
    plannedHours += 3;
  }
  if (!runMode) maxBiomass = fp::Divide(maxBiomass, fp::Multiply(a, gamma));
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
void SimulateSeries(const Parameters& p, int32_t steps, int32_t hours, Step step,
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

void FillSeries(double N0, double S0, double r, double a, double gamma, double m, int32_t steps,
                int32_t hours, bool runMode, std::vector<double>& aTime,
                std::vector<double>& aBacteria, std::vector<double>& aNutrient) {
  const Parameters p{N0, S0, r, a, gamma, m};
  const auto plainDivide = [](double x, double y) { return x / y; };

  // The whole series is computed without checks; only when a flag is up is it
  // computed again with every operation checked, which stops at the failing one
  // with the elements stored so far.
  fp::ClearFlags();
  SimulateSeries(p, steps, hours, UncheckedModelStep, aTime, aBacteria, aNutrient);
  if (!runMode) {
    double scale = a * gamma;
    fp::Pin(scale);
    ScaleSeries(scale, a, plainDivide, aBacteria, aNutrient);
  }
  if (!aBacteria.empty()) fp::Pin(aBacteria.back(), aNutrient.back());
  if (fp::PendingFault() == FloatFault::kNone) return;

  SimulateSeries(p, steps, hours, ModelStep, aTime, aBacteria, aNutrient);
  if (!runMode) ScaleSeries(fp::Multiply(a, gamma), a, fp::Divide, aBacteria, aNutrient);
}

PlannedRun PlanGrowthRun(const GrowthParameters& p, SeriesMode mode) {
  const bool runMode = (mode == SeriesMode::kRun);
  PlannedRun run;
  PlanRun(p.N0, p.S0, p.r, p.a, p.gamma, p.m, runMode, run.steps, run.hours, run.maxBiomass);
  FillSeries(p.N0, p.S0, p.r, p.a, p.gamma, p.m, run.steps, run.hours, runMode, run.time,
             run.bacteria, run.nutrient);
  return run;
}

}  // namespace kelvox
