#pragma once

#include <cstdint>

#include "graph/plot_geometry.h"
#include "graph/plot_picture.h"

namespace kelvox {

// Marks the end of the lag phase: a dashed grey line across the plot at the
// time the bacteria start to grow, captioned "end of lag" at its top. Nothing
// is added without a lag, or when the lag lasts the whole run.
void DrawLagEnd(PlotPicture& picture, double lagHours, int32_t hours, const PlotFrame& frame);

}  // namespace kelvox
