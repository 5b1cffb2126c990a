#pragma once

// What a screen reader says for the pictures of the program: the culture area
// with its bacteria and nutrient bar, and the growth graph.

#include <cstdint>
#include <string>

#include "model/run_summary.h"

namespace kelvox {

// The share of the nutrient bar that is green, in whole percent, rounded half
// to even; 0 for a bar without width.
int32_t NutrientPercent(int32_t barWidth, int32_t fullWidth);

// "24 bacteria shown, nutrient 100 % left"; one picture is "1 bacterium", none
// "no bacteria".
std::string CultureDescription(int32_t picturesShown, int32_t nutrientPercent);

// The curves of the graph in words, in the user's number notation: where the
// biomass peaks and when the nutrient runs out. The peak is in the units the
// graph shows: g/l in real units, else as N / (a * γ), "in units of a·γ".
std::string GraphDescription(const RunSummary& summary, bool realUnits);

// What a screen reader says once as a run on the main window changes its
// state, never at every hour: "Run started, 43 hours", "Paused at 14 h",
// "Resumed at 14 h", "Stopped at 20 h", and at its end the largest biomass
// with its hour, "Run ended at 43 h: largest biomass 0.115 g/l at 3 h".
std::string RunStartedText(int32_t hours);
std::string RunPausedText(int32_t hour);
std::string RunResumedText(int32_t hour);
std::string RunStoppedText(int32_t hour);
std::string RunEndedText(int32_t hours, const RunSummary& summary);

// The read-outs of the main window as shown, each with its unit, for the key
// that reads them aloud: "time 14 h, biomass 0.08 g/l, change 0.0001 g/l,
// nutrient 0.31 g/l". The time and the change are left out while they are
// empty, as at the first frame; before any run there is nothing to read.
struct ReadOutTexts {
  std::string time;
  std::string biomass;
  std::string change;
  std::string nutrient;
};
std::string ReadOutsText(const ReadOutTexts& shown);

// A number with `digits` significant digits, in the user's notation: enough
// to be told apart when spoken, short enough to listen to.
std::string SpokenNumberText(double x, int digits);

}  // namespace kelvox
