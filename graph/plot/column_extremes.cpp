/*
 * Thins a curve in two passes: first each pixel column is cut to at most four points, then points
 * inside straight stretches are dropped. Both passes keep the order and the two ends of the curve.
 */
#include "graph/plot/column_extremes.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kelvox {

namespace {

void AppendNew(std::vector<PlotPoint>& points, PlotPoint point) {
  if (points.empty() || points.back() != point) points.push_back(point);
}

}  // namespace

// A column with the rows 5, 7, 9, 2, 4, 6 keeps 5, 9, 2, 6. In a flat column the four picks
// coincide and AppendNew leaves one point.
std::vector<PlotPoint> ColumnExtremes(const std::vector<PlotPoint>& points) {
  std::vector<PlotPoint> kept;
  size_t first = 0;
  while (first < points.size()) {
    size_t end = first + 1;
    size_t lowest = first;  // the largest y: the lowest on the screen
    size_t highest = first;
    for (; end < points.size() && points[end].x == points[first].x; ++end) {
      if (points[end].y > points[lowest].y) lowest = end;
      if (points[end].y < points[highest].y) highest = end;
    }
    const size_t last = end - 1;
    // Lowest and highest in the order the curve passes them.
    const std::array<size_t, 4> order = lowest < highest
                                             ? std::array<size_t, 4>{first, lowest, highest, last}
                                             : std::array<size_t, 4>{first, highest, lowest, last};
    for (const size_t i : order) AppendNew(kept, points[i]);
    first = end;
  }
  return kept;
}

std::vector<PlotPoint> WithoutStraightThroughPoints(const std::vector<PlotPoint>& points) {
  std::vector<PlotPoint> kept;
  kept.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    if (kept.empty() || i + 1 == points.size()) {
      kept.push_back(points[i]);
      continue;
    }
    // Measured from the last point kept, not the last one read, so (0,0), (1,1), (2,2), (3,3)
    // shrinks to its two ends.
    const PlotPoint a = kept.back();
    const PlotPoint b = points[i];
    const PlotPoint c = points[i + 1];
    // In 64 bits: the products of two pixel distances stay exact.
    const int64_t abx = b.x - a.x, aby = b.y - a.y, bcx = c.x - b.x, bcy = c.y - b.y;
    // A cross product of 0 means one line, a positive dot product the same direction. From (0,0)
    // by (0,5) to (0,2) the dot product is -15, so the turn stays.
    const bool straight = abx * bcy - aby * bcx == 0 && abx * bcx + aby * bcy > 0;
    if (!straight) kept.push_back(b);
  }
  return kept;
}

std::vector<PlotPoint> ThinnedCurve(const std::vector<PlotPoint>& points) {
  return WithoutStraightThroughPoints(ColumnExtremes(points));
}

}  // namespace kelvox
