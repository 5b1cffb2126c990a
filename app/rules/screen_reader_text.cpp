/*
 * Builds the sentences spoken for the culture picture, the growth graph, the changes of a run's
 * state and the read-outs. Numbers are turned into text first and then put into translated
 * patterns, so word order stays with the translation. The small helpers for hours give every time
 * the same unit pattern, and SpokenNumberText limits how many digits are heard.
 */
#include "app/rules/screen_reader_text.h"

#include <algorithm>
#include <cmath>

#include "base/translated_text.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {

constexpr int kMostSpokenDecimals = 8;

std::string HoursText(const std::string& hours) {
  return WithArguments(Translated("Kelvox", "%1 h"), {hours});
}

std::string Hours(double hours) { return HoursText(FixedPointText(hours, 1)); }

std::string WholeHours(int32_t hours) { return HoursText(std::to_string(hours)); }

}  // namespace

int32_t NutrientPercent(int32_t barWidth, int32_t fullWidth) {
  // A bar without width would otherwise divide by zero. As an example of the rounding below, 25 of
  // 1000 pixels is 2.5 percent and gives 2.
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
  // The count comes first here, so the nutrient is %2, while it is %1 in the two sentences above.
  return WithArguments(Translated("Kelvox", "%1 bacteria shown, nutrient %2 % left"),
                       {std::to_string(picturesShown), percent});
}

// The flag selects only the number format and the unit text. The peak is not converted, so the
// summary must already be in the matching unit.
std::string GraphDescription(const RunSummary& summary, bool realUnits) {
  const std::string number = realUnits ? SpokenNumberText(summary.peakBiomass, 3)
                                       : FixedPointText(summary.peakBiomass, 2);
  const std::string peak =
      WithArguments(realUnits ? Translated("Kelvox", "%1 g/l")
                              : Translated("Kelvox", "%1 in units of a·γ"),
                    {number});
  // The run-out hour may be absent; it is read only inside this branch, and its absence selects
  // the other sentence.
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

std::string RunStartedText(int32_t hours) {
  // One hour has its own sentence, because the plural pattern would read "1 hours".
  if (hours == 1) return Translated("Kelvox", "Run started, 1 hour");
  return WithArguments(Translated("Kelvox", "Run started, %1 hours"), {std::to_string(hours)});
}

std::string RunPausedText(int32_t hour) {
  return WithArguments(Translated("Kelvox", "Paused at %1"), {WholeHours(hour)});
}

std::string RunResumedText(int32_t hour) {
  return WithArguments(Translated("Kelvox", "Resumed at %1"), {WholeHours(hour)});
}

std::string RunStoppedText(int32_t hour) {
  return WithArguments(Translated("Kelvox", "Stopped at %1"), {WholeHours(hour)});
}

// The peak hour is spoken without decimals here, while GraphDescription gives it one.
std::string RunEndedText(int32_t hours, const RunSummary& summary) {
  return WithArguments(Translated("Kelvox", "Run ended at %1: largest biomass %2 g/l at %3"),
                       {WholeHours(hours), SpokenNumberText(summary.peakBiomass, 3),
                        HoursText(FixedPointText(summary.peakHour, 0))});
}

std::string ReadOutsText(const ReadOutTexts& shown) {
  // The biomass text alone decides whether there is a run to read; the other fields are not looked
  // at when it is empty.
  if (shown.biomass.empty()) return Translated("Kelvox", "No run shown yet");
  std::string text;
  const auto add = [&text](const char* pattern, const std::string& value) {
    if (value.empty()) return;
    // The comma depends on the text so far, not on the position, so a skipped time leaves no
    // leading comma.
    if (!text.empty()) text += ", ";
    text += WithArguments(Translated("Kelvox", pattern), {value});
  };
  // The macro marks the literal for Qt's translation tools and returns it unchanged; the look-up
  // happens inside add, which sees only a variable.
  add(QT_TRANSLATE_NOOP("Kelvox", "time %1"), shown.time);
  add(QT_TRANSLATE_NOOP("Kelvox", "biomass %1"), shown.biomass);
  add(QT_TRANSLATE_NOOP("Kelvox", "change %1"), shown.change);
  add(QT_TRANSLATE_NOOP("Kelvox", "nutrient %1"), shown.nutrient);
  return text;
}

std::string SpokenNumberText(double x, int digits) {
  // The logarithm below has no finite value for zero, and infinities and NaN have no usable
  // magnitude.
  if (x == 0 || !std::isfinite(x)) return FixedPointText(x, 0);
  // The decimals that leave `digits` significant ones, none for large values;
  // a value so small that it would take more zeros than digits to say gets
  // its exponent.
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(x))));
  // With three digits, 0.115 has magnitude -1 and gets 3 decimals; 1234 has magnitude 3, which
  // would give -1 and is held to 0.
  const int decimals = std::max(digits - 1 - magnitude, 0);
  // With three digits, 0.0000012 needs exactly 8 decimals and stays in fixed notation, while
  // 0.00000012 would need 9 and goes to the general form.
  if (decimals > kMostSpokenDecimals) return GeneralNumberText(x);
  return FixedPointText(x, decimals);
}

}  // namespace kelvox
