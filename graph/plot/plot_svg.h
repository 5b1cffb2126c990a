#pragma once

// A plot as an SVG document, written from its display list by plain C++ so
// that every platform and the web edition draw the same drawing. Each curve is
// one path, thinned to what its pixel columns show: the size of the document
// follows the picture, not the length of the run.

#include <cstdint>
#include <string>

#include "graph/plot/plot_picture.h"

namespace kelvox {

// The painter's default font, as the bitmap's texts are drawn in it: the
// boxes of opaque and aligned texts are measured with `measure`, and a text's
// baseline lies `ascent` below the top of its box.
struct SvgTextStyle {
  TextMeasure measure;
  std::int32_t ascent = 0;
  std::string fontFamily;
  double pixelSize = 0.0;
};

// One SVG unit is one pixel of the picture, whose size the document takes.
// Lines of an odd width lie on the pixel centres, so that they are as crisp as
// on the bitmap. Texts in their own font start at their anchor and have no
// background: only texts in the default font are measured.
std::string PlotSvg(const PlotPicture& picture, const std::string& title,
                    const SvgTextStyle& style);

}  // namespace kelvox
