#pragma once

// A picture that says what it shows: the plot below the graph window's title
// and model line, placed as the window shows them.

#include <cstdint>
#include <string>
#include <vector>

#include "graph/plot/plot_picture.h"

namespace kelvox {

// Lines of text in one font, the first line's top at `top` of the picture,
// each further line `lineHeight` lower.
struct PictureCaption {
  std::vector<std::string> lines;
  PlotFont font;
  std::int32_t top = 0;
  std::int32_t lineHeight = 0;
};

// `plot` moved down by `plotTop`, its pixels unchanged, below the captions in
// black on white; the picture is as wide as the plot.
PlotPicture TitledPicture(const PlotPicture& plot, const std::vector<PictureCaption>& captions,
                          std::int32_t plotTop);

}  // namespace kelvox
