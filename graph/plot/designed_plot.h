#pragma once

// The growth plot described as a picture, in the order a canvas would draw
// it. Each routine appends its items to the picture; when the arithmetic of a
// point fails under the floating-point rule, the items before it stay, so that
// painting the picture shows what was drawn up to the failure.

#include <cstdint>
#include <string>

#include "graph/plot/plot_geometry.h"
#include "graph/plot/plot_picture.h"
#include "model/planned_run.h"

namespace kelvox {

// The whole picture white with a 1-pixel black outline along its edge.
void ClearGraph(PlotPicture& picture, int32_t width, int32_t height);

// The time axis along the bottom and the value axis at the left, each reaching
// a little beyond the frame, with the time title under the axis's end and the
// two curve titles in their curves' colours at the top left.
void DrawAxes(PlotPicture& picture, const PlotFrame& frame, const std::string& timeTitle,
              const std::string& bacteriaTitle, const std::string& nutrientTitle);

// The biomass curve in red, then the nutrient curve in blue, on one shared
// scale; then the time ticks and the value ticks of the initial biomass, the
// largest biomass (only when `labelMaximum`) and the initial nutrient.
// Raises FloatingPointError when the scale maximum is 0 or a value overflows
// the scale; the picture keeps the items and the curve points before it.
void DrawCurves(PlotPicture& picture, const PlannedRun& plan, const PlotFrame& frame,
                bool labelMaximum);

}  // namespace kelvox
