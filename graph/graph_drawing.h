#pragma once

#include <QString>
#include <cstdint>

#include "graph/canvas.h"
#include "graph/plot_geometry.h"
#include "model/planned_run.h"

namespace kelvox {

// Paints the whole plot bitmap white with a 1-pixel black outline, whatever
// pen an earlier plot that failed half-way left.
void ClearGraph(Canvas& canvas, int32_t width, int32_t height);

// The time axis along the bottom and the value axis at the left, each reaching
// a little beyond the frame, with the time title under the axis's end and the
// two curve titles in their curves' colours at the top left.
void DrawAxes(Canvas& canvas, const PlotFrame& frame, const QString& timeTitle,
              const QString& bacteriaTitle, const QString& nutrientTitle);

// The biomass curve in red, then the nutrient curve in blue, on one shared
// scale; then the time ticks and the value ticks of the initial biomass, the
// largest biomass (only when `labelMaximum`) and the initial nutrient.
// Raises FloatingPointError when the scale maximum is 0 or a value overflows
// the scale; what was drawn so far stays.
void DrawCurves(Canvas& canvas, const PlannedRun& plan, const PlotFrame& frame, bool labelMaximum);

}  // namespace kelvox
