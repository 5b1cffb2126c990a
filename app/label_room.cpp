/*
 * Works out how far a label can widen to the right before it meets a neighbour.
 */
#include "app/label_room.h"

#include <algorithm>

namespace kelvox {

namespace {

bool RowsOverlap(const Box& a, const Box& b) {
  return a.top < b.top + b.height && b.top < a.top + a.height;
}

}  // namespace

int WidenedLabelWidth(const Box& label, int needed, int windowWidth,
                      const std::vector<Box>& others) {
  if (needed <= label.width) return label.width;
  int rightLimit = windowWidth;
  for (const Box& other : others) {
    if (RowsOverlap(label, other) && other.left >= label.Right()) {
      rightLimit = std::min(rightLimit, other.left);
    }
  }
  // Left 10, width 50, needed 120 and a neighbour at 100 give max(50, min(120, 90)) = 90.
  return std::max(label.width, std::min(needed, rightLimit - label.left));
}

}  // namespace kelvox
