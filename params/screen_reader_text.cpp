#include "params/screen_reader_text.h"

#include <cmath>

#include "params/number_text.h"

namespace kelvox {

namespace {

std::string Hours(double hours) { return FixedPointText(hours, 1) + " h"; }

}  // namespace

int32_t NutrientPercent(int32_t barWidth, int32_t fullWidth) {
  if (fullWidth <= 0) return 0;
  // Whole pixels and percents: the quotient is exact enough, and nearbyint
  // rounds a half to even in the default rounding mode.
  return static_cast<int32_t>(std::nearbyint(100.0 * barWidth / fullWidth));
}

std::string CultureDescription(int32_t picturesShown, int32_t nutrientPercent) {
  std::string text;
  if (picturesShown == 0) {
    text = "no bacteria";
  } else if (picturesShown == 1) {
    text = "1 bacterium";
  } else {
    text = std::to_string(picturesShown) + " bacteria";
  }
  return text + " shown, nutrient " + std::to_string(nutrientPercent) + " % left";
}

std::string GraphDescription(const RunSummary& summary) {
  std::string text = "Bacteria (red) peak at " + FixedPointText(summary.peakBiomass, 2) +
                     " after " + Hours(summary.peakHour) + "; ";
  if (summary.nutrientRunOutHour) {
    text += "the nutrient (blue) runs out after " + Hours(*summary.nutrientRunOutHour) + ".";
  } else {
    text += "the nutrient (blue) does not run out.";
  }
  return text;
}

}  // namespace kelvox
