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

// A widened label stops this far before the control it grows towards, so that
// its text does not run into that control's.
inline constexpr int kLabelGap = 4;

// The width a label whose text needs `needed` pixels takes: its own when the
// text fits; otherwise it grows to the right, keeping its place, into the free
// space of its rows, never over another control (`others`) nor within
// kLabelGap of it, nor beyond the window's width; as far as that space allows.
int WidenedLabelWidth(const Box& label, int needed, int windowWidth,
                      const std::vector<Box>& others);

// The smallest left a label may move to, to take room on its left when its
// right is taken: kLabelGap after the nearest control of its rows on its left,
// or after the window's edge.
int LeftmostLabelLeft(const Box& label, const std::vector<Box>& others);

// Whether a control of the label's rows begins right after it, within
// kLabelGap: its text then keeps that gap before the control.
bool ControlRightAfter(const Box& label, const std::vector<Box>& others);

}  // namespace kelvox
