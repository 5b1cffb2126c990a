#include "app/rules/step_error.h"

#include <algorithm>
#include <cmath>

#include "base/translated_text.h"
#include "model/float_rule.h"
#include "model/growth_outlook.h"
#include "model/model_step.h"
#include "model/run_planning.h"
#include "model/vector_registers.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {

constexpr double kSeriesStep = 1.0 / 60.0;  // one model minute, in hours
constexpr double kFineStep = 1.0 / 3600.0;  // one second, in hours
constexpr int kFineStepsPerSeriesStep = 60;
constexpr int kMinutesAfterGrowth = 60;
// A minute in which the fine biomass rises by less than this share ends the growth.
constexpr double kStillGrowing = 1e-6;

}  // namespace

double SeriesStepError(const GrowthParameters& p) {
  ReleaseUpperVectorHalves();
  if (!((StartGrowthRate(p) - p.m) > 0.0)) return 0.0;
  double seriesN = p.N0, seriesS = p.S0;
  double fineN = p.N0, fineS = p.S0;
  double worst = 0.0;
  int minutesAfterGrowth = -1;  // none while the culture grows
  // Bounded as the planning is: a culture slower than that never ends its growth.
  const int lastMinute = static_cast<int>(kPlanningLimitHours * 60.0);
  for (int minute = 0; minute < lastMinute && minutesAfterGrowth < kMinutesAfterGrowth; ++minute) {
    const double before = fineN;
    ModelStepWith<PlainArithmetic>(seriesN, seriesS, p.r, p.a, p.gamma, p.m, kSeriesStep);
    for (int k = 0; k < kFineStepsPerSeriesStep; ++k) {
      ModelStepWith<PlainArithmetic>(fineN, fineS, p.r, p.a, p.gamma, p.m, kFineStep);
    }
    if (fineN > 0.0) worst = std::max(worst, std::fabs(seriesN - fineN) / fineN);
    if (minutesAfterGrowth >= 0) {
      ++minutesAfterGrowth;
    } else if (!(fineN > before * (1.0 + kStillGrowing))) {
      minutesAfterGrowth = 0;
    }
  }
  return std::isfinite(worst) ? worst : 0.0;
}

std::string StepErrorHintText(double error, const GrowthParameters& p) {
  if (!(error >= kNotableStepError)) return "";
  return WithArguments(
      Translated("Kelvox",
                 "These bacteria grow fast (μ(S0) − m = %1 per hour): the one-minute step of the "
                 "model puts the curves up to %2 % off the exact solution (within 5 % up to about "
                 "3 per hour). For exact numbers choose a smaller r."),
      {FixedPointText((StartGrowthRate(p) - p.m), 2), FixedPointText(100.0 * error, 0)});
}

}  // namespace kelvox
