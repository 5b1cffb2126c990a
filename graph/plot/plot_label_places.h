#pragma once

// Places the boxes of labels so that none covers another: a mark's label moves
// up or down from where it wants to be until it is free, and legend entries
// flow in rows.

#include <cstdint>
#include <vector>

namespace kelvox {

struct LabelBox {
  int32_t x = 0;  // left
  int32_t y = 0;  // top
  int32_t width = 0;
  int32_t height = 0;

  friend bool operator==(const LabelBox&, const LabelBox&) = default;
};

bool Overlap(const LabelBox& a, const LabelBox& b);

// `wanted`, or the nearest free place above or below it, in steps of `step`
// pixels, with its top from minTop to maxBottom − height. When no place is
// free, `wanted` itself.
LabelBox FreePlace(const LabelBox& wanted, const std::vector<LabelBox>& taken, int32_t step,
                   int32_t minTop, int32_t maxBottom);

// Boxes of the given widths and one height laid out from (left, top) to the
// right, `gap` pixels apart, starting a new row `height + gap / 2` lower when
// the next would reach past `right`.
std::vector<LabelBox> FlowInRows(const std::vector<int32_t>& widths, int32_t height, int32_t left,
                                 int32_t right, int32_t top, int32_t gap);

}  // namespace kelvox
