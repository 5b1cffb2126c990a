#pragma once

// A curve of many more points than the picture has pixel columns, thinned to
// what can be seen: a long run gives hundreds of points to each column.

#include <vector>

#include "graph/plot/plot_picture.h"

namespace kelvox {

// The points of a polyline with each run of points in one pixel column
// reduced to its first, lowest, highest and last point, in their order along
// the curve, and no point twice in a row. Inside a column the curve only runs
// up and down between its lowest and highest point, so a wide pen with round
// ends covers the same shape either way; the lines into and out of the column
// keep their ends.
std::vector<PlotPoint> ColumnExtremes(const std::vector<PlotPoint>& points);

// The points without those that lie on the straight line from the point
// before them to the point after them, between the two: the line covers them
// anyway. Points where the curve turns back stay.
std::vector<PlotPoint> WithoutStraightThroughPoints(const std::vector<PlotPoint>& points);

// Both, as a wide solid curve is drawn: what its pixels need of its points.
std::vector<PlotPoint> ThinnedCurve(const std::vector<PlotPoint>& points);

}  // namespace kelvox
