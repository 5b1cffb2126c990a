#pragma once

// A curve of many more points than the picture has pixel columns, thinned to
// what can be seen: a long run gives hundreds of points to each column.

#include <vector>

#include "graph/plot_picture.h"

namespace kelvox {

// The points of a polyline with each run of points in one pixel column
// reduced to its first, lowest, highest and last point, in their order along
// the curve, and no point twice in a row. Inside a column the curve only runs
// up and down between its lowest and highest point, so a pen of any width
// with round or flat ends covers the same pixels either way; the lines into
// and out of the column keep their ends.
std::vector<PlotPoint> ColumnExtremes(const std::vector<PlotPoint>& points);

}  // namespace kelvox
