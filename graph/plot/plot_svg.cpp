/*
 * Turns a display list into SVG text in one pass. PlotSvg writes the root element with the size
 * and the default font, then visits the items in order with an ItemWriter, which appends the
 * markup for each to the same string. SVG paints in document order, so later items cover earlier
 * ones just as the list demands. The geometry follows the bitmap's pixels: strokes are shifted or
 * inset by fractions of a pixel, because SVG centres a stroke on its path.
 */
#include "graph/plot/plot_svg.h"

#include <cstdio>
#include <string_view>
#include <variant>

#include "graph/plot/column_extremes.h"
#include "params/rules/number_text.h"

namespace kelvox {

namespace {

// The pattern of a dashed line in pen widths, as the bitmap's painter has it.
constexpr std::string_view kDashPattern = "4 2";

void AppendNumber(std::string& out, double value) { out += RoundTripNumberText(value); }

// The leading space lets calls follow one another directly after the element's name. The value is
// a number, so it needs no escaping.
void AppendAttribute(std::string& out, std::string_view name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  AppendNumber(out, value);
  out += '"';
}

std::string Colour(Rgb rgb) {
  // Seven characters and the terminating null: {255, 165, 165} becomes #ffa5a5.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text;
}

// Works byte by byte, which is enough for UTF-8: the bytes of a multi-byte character never equal
// one of these ASCII signs and pass through unchanged. The quote is escaped too, because the font
// family is written inside an attribute.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

void AppendStroke(std::string& out, const Pen& pen) {
  out += " fill=\"none\" stroke=\"" + Colour(pen.colour) + '"';
  AppendAttribute(out, "stroke-width", pen.width);
  // Wide lines have round ends and joins; thin ones end flat, as on the bitmap.
  out += pen.width > 1 ? " stroke-linecap=\"round\" stroke-linejoin=\"round\""
                       : " stroke-linecap=\"butt\" stroke-linejoin=\"round\"";
  if (pen.style == LineStyle::kDashed) {
    out += " stroke-dasharray=\"";
    out += kDashPattern;
    out += '"';
  }
}

// How far an odd-width line moves across itself to cover whole pixels.
double HalfPixel(const Pen& pen) { return pen.width % 2 == 1 ? 0.5 : 0.0; }

struct ItemWriter {
  std::string& out;
  const SvgTextStyle& style;

  void operator()(const PlotRectangle& rectangle) const {
    // Half the stroke would fall outside the path, so the path moves inwards by half the pen. From
    // (0, 0) to (100, 50) with a pen of 1, x is 0.5 and the width 99, and the outline still ends
    // at exactly 0 and 100.
    const double inset = rectangle.pen.width / 2.0;
    out += "<rect";
    AppendAttribute(out, "x", rectangle.topLeft.x + inset);
    AppendAttribute(out, "y", rectangle.topLeft.y + inset);
    AppendAttribute(out, "width", rectangle.bottomRight.x - rectangle.topLeft.x - 2 * inset);
    AppendAttribute(out, "height", rectangle.bottomRight.y - rectangle.topLeft.y - 2 * inset);
    out += " fill=\"" + Colour(rectangle.fill) + '"';
    out += " stroke=\"" + Colour(rectangle.pen.colour) + '"';
    AppendAttribute(out, "stroke-width", rectangle.pen.width);
    out += "/>\n";
  }

  // A line along a pixel row or column moves only across itself, so that its
  // ends stay where the bitmap's are.
  void operator()(const PlotLine& line) const {
    // A horizontal line of width 1 at y = 10 is written at 10.5, so that its stroke covers the
    // pixel row from 10 to 11 instead of half of two rows. Its x stays as it is; a slanted line
    // moves both ways.
    const double half = HalfPixel(line.pen);
    const double dx = line.from.y == line.to.y ? 0.0 : half;
    const double dy = line.from.x == line.to.x ? 0.0 : half;
    out += "<line";
    AppendAttribute(out, "x1", line.from.x + dx);
    AppendAttribute(out, "y1", line.from.y + dy);
    AppendAttribute(out, "x2", line.to.x + dx);
    AppendAttribute(out, "y2", line.to.y + dy);
    AppendStroke(out, line.pen);
    out += "/>\n";
  }

  void operator()(const PlotPolyline& polyline) const {
    if (polyline.points.size() < 2) return;
    // A dash pattern is measured along the path, so leaving out points would shift the dashes;
    // only solid curves are thinned.
    const std::vector<PlotPoint> points = polyline.pen.style == LineStyle::kSolid
                                              ? ThinnedCurve(polyline.points)
                                              : polyline.points;
    const double half = HalfPixel(polyline.pen);
    out += "<path d=\"";
    char command = 'M';
    for (const PlotPoint& point : points) {
      out += command;
      AppendNumber(out, point.x + half);
      out += ' ';
      AppendNumber(out, point.y + half);
      command = 'L';
    }
    // A curve thinned to one point still shows as a dot.
    if (points.size() == 1) out += 'Z';
    out += '"';
    AppendStroke(out, polyline.pen);
    out += "/>\n";
  }

  void operator()(const PlotText& text) const {
    // A text with its own font is never measured here, so its alignment and background play no
    // part. The baseline is scaled instead: an ascent of 12 at 16 pixels becomes 24 for a font of
    // 32. The style's pixel size must not be zero.
    if (text.font) {
      out += "<text";
      AppendAttribute(out, "x", text.anchor.x);
      // The default font's proportions, for want of this font's own metrics.
      AppendAttribute(out, "y",
                      text.anchor.y + style.ascent * text.font->pixelSize / style.pixelSize);
      AppendAttribute(out, "font-size", text.font->pixelSize);
      if (text.font->bold) out += " font-weight=\"bold\"";
    } else {
      // The left edge is worked out from the measured width, so that the background and the text
      // share one box. A centred text 25 wide at x = 100 starts at 88, as the half is rounded
      // down.
      const int32_t width = style.measure.width(text.text);
      int32_t left = text.anchor.x;
      if (text.alignment == TextAlignment::kCentre) left -= width / 2;
      if (text.alignment == TextAlignment::kRight) left -= width;
      if (text.background) {
        out += "<rect";
        AppendAttribute(out, "x", left);
        AppendAttribute(out, "y", text.anchor.y);
        AppendAttribute(out, "width", width);
        AppendAttribute(out, "height", style.measure.height);
        out += " fill=\"" + Colour(*text.background) + "\"/>\n";
      }
      out += "<text";
      AppendAttribute(out, "x", left);
      // SVG places a text by its baseline, while the anchor is the top of the box.
      AppendAttribute(out, "y", text.anchor.y + style.ascent);
    }
    out += " fill=\"" + Colour(text.colour) + "\">";
    AppendEscaped(out, text.text);
    out += "</text>\n";
  }
};

}  // namespace

std::string PlotSvg(const PlotPicture& picture, const std::string& title,
                    const SvgTextStyle& style) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
  AppendAttribute(out, "width", picture.width);
  AppendAttribute(out, "height", picture.height);
  out += " viewBox=\"0 0 ";
  AppendNumber(out, picture.width);
  out += ' ';
  AppendNumber(out, picture.height);
  // The value labels are padded with spaces to line up.
  out += "\" xml:space=\"preserve\" font-family=\"";
  AppendEscaped(out, style.fontFamily);
  out += '"';
  AppendAttribute(out, "font-size", style.pixelSize);
  out += ">\n<title>";
  AppendEscaped(out, title);
  out += "</title>\n";
  // The writer holds a reference to the string, so each visit appends to the document being built.
  const ItemWriter write{out, style};
  for (const PlotItem& item : picture.items) std::visit(write, item);
  out += "</svg>\n";
  return out;
}

}  // namespace kelvox
