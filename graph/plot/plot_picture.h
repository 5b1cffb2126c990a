#pragma once

// A plot as a plain value: the shapes and texts to draw, each with its own
// pen, fill and colours, in drawing order. The core describes the whole plot
// first; one painter then draws the list on a bitmap, an SVG or a printout,
// so that they all share one geometry. Coordinates are pixels of the picture,
// the origin at its top-left corner, x to the right and y downwards.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kelvox {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlackRgb{0, 0, 0};
inline constexpr Rgb kWhiteRgb{255, 255, 255};

enum class LineStyle { kSolid, kDashed };

// Lines one pixel wide are crisp and leave out their end pixel; wider lines
// have round ends and joins, so that a polyline has no gaps at its corners.
struct Pen {
  Rgb colour;
  std::int32_t width = 1;
  LineStyle style = LineStyle::kSolid;

  friend bool operator==(const Pen&, const Pen&) = default;
};

struct PlotPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// As a classic canvas draws a rectangle: the pixels from topLeft up to, but
// not including, bottomRight are filled, and their outermost ring is the
// outline drawn with the pen.
struct PlotRectangle {
  PlotPoint topLeft;
  PlotPoint bottomRight;
  Pen pen;
  Rgb fill;

  friend bool operator==(const PlotRectangle&, const PlotRectangle&) = default;
};

struct PlotLine {
  PlotPoint from;
  PlotPoint to;
  Pen pen;

  friend bool operator==(const PlotLine&, const PlotLine&) = default;
};

// Lines from each point to the next; a single point draws nothing.
struct PlotPolyline {
  std::vector<PlotPoint> points;
  Pen pen;

  friend bool operator==(const PlotPolyline&, const PlotPolyline&) = default;
};

// Where a text's box lies across its anchor: starting there, centred on it or
// ending there. The box's top edge is always at the anchor.
enum class TextAlignment { kLeft, kCentre, kRight };

// A font of the picture's own, for the texts that are not in the painter's
// default one.
struct PlotFont {
  std::int32_t pixelSize = 0;
  bool bold = false;

  friend bool operator==(const PlotFont&, const PlotFont&) = default;
};

// A line of text, in the painter's default font unless it names its own. Its extent is measured when
// it is painted: the description fixes only where its box goes. With a
// background the box is filled first, so that the text is opaque.
struct PlotText {
  PlotPoint anchor;
  std::string text;  // UTF-8
  Rgb colour;
  std::optional<Rgb> background;
  TextAlignment alignment = TextAlignment::kLeft;
  std::optional<PlotFont> font = std::nullopt;

  friend bool operator==(const PlotText&, const PlotText&) = default;
};

using PlotItem = std::variant<PlotRectangle, PlotLine, PlotPolyline, PlotText>;

struct PlotPicture {
  // The size the picture is laid out for.
  std::int32_t width = 0;
  std::int32_t height = 0;
  // In drawing order: a later item lies over the earlier ones.
  std::vector<PlotItem> items;

  friend bool operator==(const PlotPicture&, const PlotPicture&) = default;
};

// The size of a text in the painter's default font.
struct TextMeasure {
  std::function<std::int32_t(const std::string&)> width;
  std::int32_t height = 0;
};

}  // namespace kelvox
