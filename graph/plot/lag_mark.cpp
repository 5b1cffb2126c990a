#include "graph/plot/lag_mark.h"

#include "base/translated_text.h"

namespace kelvox {

namespace {

constexpr int32_t kCaptionGap = 3;    // from the line to its caption
constexpr int32_t kCaptionRise = 18;  // the caption stands above the frame's top

}  // namespace

std::string LagEndCaption() { return Translated("Kelvox", "end of lag"); }

void DrawLagEnd(PlotPicture& picture, double lagHours, int32_t hours, const PlotFrame& frame) {
  if (!LagEndsWithin(lagHours, hours)) return;
  const int32_t x = PointX(lagHours, hours, frame);
  picture.items.emplace_back(
      PlotLine{{x, frame.top}, {x, frame.bottom}, Pen{kLagColour, 1, LineStyle::kDashed}});
  picture.items.emplace_back(PlotText{
      {x + kCaptionGap, frame.top - kCaptionRise}, LagEndCaption(), kLagColour, kWhiteRgb});
}

}  // namespace kelvox
