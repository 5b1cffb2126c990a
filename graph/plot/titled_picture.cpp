/*
 * Builds one display list from a white band, the caption lines on it and the plot's items shifted
 * below. The plot passed in stays as it is, since each item is copied before it is moved.
 */
#include "graph/plot/titled_picture.h"

#include <variant>

namespace kelvox {

namespace {

// A visitor with one overload for each kind of item. These all return PlotItem because std::visit
// needs a single result type; the overload for a point serves the others.
struct MovedDown {
  std::int32_t dy;

  PlotPoint operator()(PlotPoint point) const { return {point.x, point.y + dy}; }
  PlotItem operator()(PlotRectangle rectangle) const {
    rectangle.topLeft = (*this)(rectangle.topLeft);
    rectangle.bottomRight = (*this)(rectangle.bottomRight);
    return rectangle;
  }
  PlotItem operator()(PlotLine line) const {
    line.from = (*this)(line.from);
    line.to = (*this)(line.to);
    return line;
  }
  PlotItem operator()(PlotPolyline polyline) const {
    for (PlotPoint& point : polyline.points) point = (*this)(point);
    return polyline;
  }
  PlotItem operator()(PlotText text) const {
    text.anchor = (*this)(text.anchor);
    return text;
  }
};

}  // namespace

PlotPicture TitledPicture(const PlotPicture& plot, const std::vector<PictureCaption>& captions,
                          std::int32_t plotTop) {
  // The band adds to the height: a plot 400 high with plotTop 50 gives a picture 450 high.
  PlotPicture titled{plot.width, plot.height + plotTop, {}};
  titled.items.reserve(plot.items.size() + 4);
  // Comes first in the list so that the captions follow it and are not covered.
  titled.items.emplace_back(
      PlotRectangle{{0, 0}, {plot.width, plotTop}, Pen{kWhiteRgb, 1}, kWhiteRgb});
  for (const PictureCaption& caption : captions) {
    std::int32_t top = caption.top;
    for (const std::string& line : caption.lines) {
      titled.items.emplace_back(PlotText{
          {0, top}, line, kBlackRgb, std::nullopt, TextAlignment::kLeft, caption.font});
      top += caption.lineHeight;
    }
  }
  const MovedDown move{plotTop};
  for (const PlotItem& item : plot.items) titled.items.push_back(std::visit(move, item));
  return titled;
}

}  // namespace kelvox
