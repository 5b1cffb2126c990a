/*
 * Searches outward from a wanted box for a place clear of the boxes already taken, and wraps boxes
 * of given widths into rows. Both work on plain values and keep no state, so the caller gathers
 * the taken boxes.
 */
#include "graph/plot/plot_label_places.h"

#include <algorithm>

namespace kelvox {

bool Overlap(const LabelBox& a, const LabelBox& b) {
  // The comparisons are strict, so boxes that merely share an edge do not overlap.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

LabelBox FreePlace(const LabelBox& wanted, const std::vector<LabelBox>& taken, int32_t step,
                   int32_t minTop, int32_t maxBottom) {
  const auto free = [&](const LabelBox& box) {
    return box.y >= minTop && box.y + box.height <= maxBottom &&
           std::none_of(taken.begin(), taken.end(),
                        [&](const LabelBox& other) { return Overlap(box, other); });
  };
  const int32_t reach = std::max(wanted.y - minTop, maxBottom - wanted.y);
  // With a wanted top of 10 and a step of 2 the tops tried are 10, 12, 8, 14, 6: at equal distance
  // the place lower in the picture wins. The step must be positive for the loop to end.
  for (int32_t shift = 0; shift <= reach; shift += step) {
    for (const int32_t y : {wanted.y + shift, wanted.y - shift}) {
      LabelBox box = wanted;
      box.y = y;
      if (free(box)) return box;
    }
  }
  return wanted;
}

std::vector<LabelBox> FlowInRows(const std::vector<int32_t>& widths, int32_t height, int32_t left,
                                 int32_t right, int32_t top, int32_t gap) {
  std::vector<LabelBox> boxes;
  int32_t x = left;
  int32_t y = top;
  for (const int32_t width : widths) {
    // A row's first box stays even when it alone is too wide, so no row is left empty.
    if (x != left && x + width > right) {
      x = left;
      y += height + gap / 2;
    }
    boxes.push_back({x, y, width, height});
    x += width + gap;
  }
  return boxes;
}

}  // namespace kelvox
