#pragma once

#include <cstdint>
#include <string>

#include "graph/plot/plot_geometry.h"
#include "graph/plot/plot_picture.h"

namespace kelvox {

inline constexpr Rgb kLagColour{128, 128, 128};
// The caption of the line, in the user's language.
std::string LagEndCaption();

// Whether the end of a lag falls within a run of `hours` and so is marked.
inline bool LagEndsWithin(double lagHours, double hours) {
  return lagHours > 0 && lagHours < hours;
}

// Marks the end of the lag phase: a dashed grey line across the plot at the
// time the bacteria start to grow, captioned "end of lag" at its top. Nothing
// is added without a lag, or when the lag lasts the whole run.
void DrawLagEnd(PlotPicture& picture, double lagHours, int32_t hours, const PlotFrame& frame);

}  // namespace kelvox
