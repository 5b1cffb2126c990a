/*
 * Thins a polyline in one pass, taking each run of consecutive points with equal x and appending
 * at most four of them.
 */
#include "graph/column_extremes.h"

#include <array>
#include <cstddef>

namespace kelvox {

namespace {

void AppendNew(std::vector<PlotPoint>& points, PlotPoint point) {
  if (points.empty() || points.back() != point) points.push_back(point);
}

}  // namespace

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
    // For y values 5, 7, 9, 2, 4 in one column the indices are 0, 2, 3, 4, which keeps 5, 9, 2, 4.
    // A lone point fills all four places, and AppendNew stores it once.
    for (const size_t i : order) AppendNew(kept, points[i]);
    first = end;
  }
  return kept;
}

}  // namespace kelvox
