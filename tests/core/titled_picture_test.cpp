/*
 * Checks that TitledPicture puts captions in a white band above a plot and moves the plot down by
 * the band's height, with pictures compared whole as lists of drawing items.
 */
#include "graph/plot/titled_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvox {
namespace {

constexpr Rgb kRed{255, 0, 0};

TEST(TitledPicture, PlotMovesDownBelowItsCaptionsUnchanged) {
  const PlotPicture plot{
      1140,
      600,
      {PlotRectangle{{0, 0}, {1140, 600}, Pen{kBlackRgb, 1}, kWhiteRgb},
       PlotLine{{70, 560}, {1120, 560}, Pen{kBlackRgb, 1}},
       PlotPolyline{{{90, 543}, {91, 542}}, Pen{kRed, 2}},
       PlotText{{42, 552}, "5,00", kBlackRgb, kWhiteRgb, TextAlignment::kRight}}};
  // The first title line has its top at 2 and the next one a step of 20 lower, at 22.
  const PictureCaption title{{"Growth of E. coli", "on glucose."}, PlotFont{17, true}, 2, 20};
  const PictureCaption model{{"Monod model:  r=1,35"}, PlotFont{17, false}, 40, 20};

  // A band of 86 makes the height 600 + 86 = 686 and adds 86 to each plot y, so 560 becomes 646
  // and 552 becomes 638; x stays.
  const PlotPicture titled = TitledPicture(plot, {title, model}, 86);

  const PlotPicture expected{
      1140,
      686,
      {PlotRectangle{{0, 0}, {1140, 86}, Pen{kWhiteRgb, 1}, kWhiteRgb},
       PlotText{{0, 2}, "Growth of E. coli", kBlackRgb, std::nullopt, TextAlignment::kLeft,
                PlotFont{17, true}},
       PlotText{{0, 22}, "on glucose.", kBlackRgb, std::nullopt, TextAlignment::kLeft,
                PlotFont{17, true}},
       PlotText{{0, 40}, "Monod model:  r=1,35", kBlackRgb, std::nullopt, TextAlignment::kLeft,
                PlotFont{17, false}},
       PlotRectangle{{0, 86}, {1140, 686}, Pen{kBlackRgb, 1}, kWhiteRgb},
       PlotLine{{70, 646}, {1120, 646}, Pen{kBlackRgb, 1}},
       PlotPolyline{{{90, 629}, {91, 628}}, Pen{kRed, 2}},
       PlotText{{42, 638}, "5,00", kBlackRgb, kWhiteRgb, TextAlignment::kRight}}};
  EXPECT_EQ(titled, expected);
}

}  // namespace
}  // namespace kelvox
