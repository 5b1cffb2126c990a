#pragma once

#include <vector>

namespace kelvox {

// A control's place in its window, in pixels.
struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  friend bool operator==(const Box&, const Box&) = default;
};

// The width a label whose text needs `needed` pixels takes: its own when the
// text fits; otherwise it grows to the right, keeping its place, into the free
// space of its rows, never over another control (`others`) nor beyond the
// window's width; as far as that space allows.
int WidenedLabelWidth(const Box& label, int needed, int windowWidth,
                      const std::vector<Box>& others);

}  // namespace kelvox
