#include "graph/plot/lag_mark.h"

#include <gtest/gtest.h>

#include <variant>

namespace kelvox {
namespace {

constexpr PlotFrame kFrame{100, 300, 50, 250};
constexpr Rgb kGrey{128, 128, 128};

// 2 h of a 20 h run lie a tenth of the 200 pixels from the left: x = 120.
TEST(LagMark, DashedLineAndCaptionAtTheEndOfTheLag) {
  PlotPicture picture;
  DrawLagEnd(picture, 2.0, 20, kFrame);
  ASSERT_EQ(picture.items.size(), 2u);
  EXPECT_EQ(std::get<PlotLine>(picture.items[0]),
            (PlotLine{{120, 50}, {120, 250}, Pen{kGrey, 1, LineStyle::kDashed}}));
  EXPECT_EQ(std::get<PlotText>(picture.items[1]),
            (PlotText{{123, 32}, "end of lag", kGrey, kWhiteRgb}));
}

TEST(LagMark, NothingWithoutALagWithinTheRun) {
  for (double lag : {0.0, 20.0, 25.0}) {
    PlotPicture picture;
    DrawLagEnd(picture, lag, 20, kFrame);
    EXPECT_TRUE(picture.items.empty()) << lag;
  }
}

}  // namespace
}  // namespace kelvox
