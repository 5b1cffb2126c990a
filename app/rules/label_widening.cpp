/*
 * Works out how far a label can grow among its neighbours, to the right or by moving left. Only
 * controls that share pixel rows with the label count, and each function scans them all, so their
 * order does not matter.
 */
#include "app/rules/label_widening.h"

#include <algorithm>

namespace kelvox {

namespace {

bool RowsOverlap(const Box& a, const Box& b) {
  // Both comparisons are strict: a box from 10 to 30 and one starting at 30 do not overlap.
  return a.top < b.top + b.height && b.top < a.top + a.height;
}

}  // namespace

int WidenedLabelWidth(const Box& label, int needed, int windowWidth,
                      const std::vector<Box>& others) {
  if (needed <= label.width) return label.width;
  int rightLimit = windowWidth;
  for (const Box& other : others) {
    if (RowsOverlap(label, other) && other.left >= label.Right()) {
      rightLimit = std::min(rightLimit, other.left - kLabelGap);
    }
  }
  // The outer max keeps a label from shrinking when its neighbour is already closer than the gap.
  // From left 10 with a limit of 96, a need of 120 gives 86.
  return std::max(label.width, std::min(needed, rightLimit - label.left));
}

int LeftmostLabelLeft(const Box& label, const std::vector<Box>& others) {
  int leftLimit = kLabelGap;
  for (const Box& other : others) {
    if (RowsOverlap(label, other) && other.Right() <= label.left) {
      leftLimit = std::max(leftLimit, other.Right() + kLabelGap);
    }
  }
  return std::min(leftLimit, label.left);
}

bool ControlRightAfter(const Box& label, const std::vector<Box>& others) {
  return std::any_of(others.begin(), others.end(), [&label](const Box& other) {
    return RowsOverlap(label, other) && other.left >= label.Right() &&
           other.left <= label.Right() + kLabelGap;
  });
}

}  // namespace kelvox
