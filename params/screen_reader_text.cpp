#include "params/screen_reader_text.h"

#include <cmath>

#include "params/number_text.h"
#include "params/translated_text.h"

namespace kelvox {

namespace {

std::string Hours(double hours) {
  return WithArguments(Translated("Kelvox", "%1 h"), {FixedPointText(hours, 1)});
}

}  // namespace

int32_t NutrientPercent(int32_t barWidth, int32_t fullWidth) {
  if (fullWidth <= 0) return 0;
  // Whole pixels and percents: the quotient is exact enough, and nearbyint
  // rounds a half to even in the default rounding mode.
  return static_cast<int32_t>(std::nearbyint(100.0 * barWidth / fullWidth));
}

std::string CultureDescription(int32_t picturesShown, int32_t nutrientPercent) {
  const std::string percent = std::to_string(nutrientPercent);
  // Whole sentences, so that a translation can word each count its own way.
  if (picturesShown == 0) {
    return WithArguments(Translated("Kelvox", "no bacteria shown, nutrient %1 % left"), {percent});
  }
  if (picturesShown == 1) {
    return WithArguments(Translated("Kelvox", "1 bacterium shown, nutrient %1 % left"), {percent});
  }
  return WithArguments(Translated("Kelvox", "%1 bacteria shown, nutrient %2 % left"),
                       {std::to_string(picturesShown), percent});
}

std::string GraphDescription(const RunSummary& summary) {
  const std::string peak = FixedPointText(summary.peakBiomass, 2);
  if (summary.nutrientRunOutHour) {
    return WithArguments(Translated("Kelvox",
                                    "Bacteria (red) peak at %1 after %2; the nutrient (blue) runs "
                                    "out after %3."),
                         {peak, Hours(summary.peakHour), Hours(*summary.nutrientRunOutHour)});
  }
  return WithArguments(
      Translated("Kelvox", "Bacteria (red) peak at %1 after %2; the nutrient (blue) does not run out."),
      {peak, Hours(summary.peakHour)});
}

}  // namespace kelvox
