/*
 * Compares the SVG text that PlotSvg writes for small pictures with the expected markup, character
 * by character. A row's item goes through SvgOfItems, which puts it in a 100 x 50 picture, and
 * Body then cuts away the header and the closing tag, so the rows do not depend on the header's
 * attributes. Text is measured by a fixed rule instead of a real font, so widths and baselines can
 * be worked out by hand.
 */
#include "graph/plot/plot_svg.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/core/row_name.h"

namespace kelvox {
namespace {

constexpr Rgb kRed{255, 0, 0};

// Every character 7 pixels wide, a box 14 high with its baseline at 11.
SvgTextStyle FixedWidthStyle() {
  // size() counts bytes, which equal characters for the ASCII texts used here. Texts are measured
  // before escaping: two blanks and 5<&>" are 7 characters, hence a box 49 wide. Centred abcd is
  // 28 wide and starts at 50 - 14 = 36; right-aligned ab is 14 wide and also starts at 36.
  return {{[](const std::string& text) { return static_cast<int32_t>(7 * text.size()); }, 14},
          11,
          "DejaVu Sans",
          12.0};
}

std::string SvgOfItems(std::vector<PlotItem> items) {
  return PlotSvg(PlotPicture{100, 50, std::move(items)}, "Growth", FixedWidthStyle());
}

// The element the picture's one item becomes: the document's lines after the
// title, without the closing tag.
std::string Body(const std::string& svg) {
  const std::string afterTitle = "</title>\n";
  // The document must contain the title line, since the body is taken from right after it.
  const size_t start = svg.find(afterTitle) + afterTitle.size();
  return svg.substr(start, svg.rfind("</svg>") - start);
}

struct ElementCase {
  std::string name;
  PlotItem item;
  // Empty for an item that draws nothing, such as a curve of one point.
  std::string element;
};

class PlotSvgElements : public testing::TestWithParam<ElementCase> {};

TEST_P(PlotSvgElements, EachItemIsOneElementOnThePixelsOfTheBitmap) {
  EXPECT_EQ(Body(SvgOfItems({GetParam().item})), GetParam().element);
}

INSTANTIATE_TEST_SUITE_P(
    Items, PlotSvgElements,
    testing::Values(
        // Filled from 0, 0 up to 100, 50, its outline on the outermost pixels.
        ElementCase{"rectangle_with_outline",
                    PlotRectangle{{0, 0}, {100, 50}, Pen{kBlackRgb, 1}, kWhiteRgb},
                    "<rect x=\"0.5\" y=\"0.5\" width=\"99\" height=\"49\" fill=\"#ffffff\" "
                    "stroke=\"#000000\" stroke-width=\"1\"/>\n"},
        // A thin line on a pixel row keeps its ends and lies on the row's centre.
        ElementCase{"thin_horizontal_line",
                    PlotLine{{70, 40}, {90, 40}, Pen{kBlackRgb, 1}},
                    "<line x1=\"70\" y1=\"40.5\" x2=\"90\" y2=\"40.5\" fill=\"none\" "
                    "stroke=\"#000000\" stroke-width=\"1\" stroke-linecap=\"butt\" "
                    "stroke-linejoin=\"round\"/>\n"},
        ElementCase{"thin_vertical_line",
                    PlotLine{{9, 2}, {9, 30}, Pen{kBlackRgb, 1}},
                    "<line x1=\"9.5\" y1=\"2\" x2=\"9.5\" y2=\"30\" fill=\"none\" "
                    "stroke=\"#000000\" stroke-width=\"1\" stroke-linecap=\"butt\" "
                    "stroke-linejoin=\"round\"/>\n"},
        ElementCase{"thin_slanted_dashed_line",
                    PlotLine{{1, 2}, {3, 4}, Pen{{0, 128, 0}, 1, LineStyle::kDashed}},
                    "<line x1=\"1.5\" y1=\"2.5\" x2=\"3.5\" y2=\"4.5\" fill=\"none\" "
                    "stroke=\"#008000\" stroke-width=\"1\" stroke-linecap=\"butt\" "
                    "stroke-linejoin=\"round\" stroke-dasharray=\"4 2\"/>\n"},
        // A wide curve is one path over its columns' extremes, with round ends.
        ElementCase{"curve_thinned_to_one_path",
                    PlotPolyline{{{10, 40}, {11, 39}, {11, 38}, {11, 37}, {12, 30}},
                                 Pen{kRed, 2}},
                    "<path d=\"M10 40L11 39L11 37L12 30\" fill=\"none\" stroke=\"#ff0000\" "
                    "stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"},
        ElementCase{"curve_on_one_pixel",
                    PlotPolyline{{{10, 40}, {10, 40}}, Pen{kRed, 2}},
                    "<path d=\"M10 40Z\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"2\" "
                    "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"},
        ElementCase{"lone_point_draws_nothing", PlotPolyline{{{10, 40}}, Pen{kRed, 2}}, ""},
        // An opaque text: its measured box filled, then the text on its baseline,
        // the padding spaces kept and the markup characters escaped.
        ElementCase{"opaque_text",
                    PlotText{{42, 20}, "  5<&>\"", kBlackRgb, kWhiteRgb},
                    "<rect x=\"42\" y=\"20\" width=\"49\" height=\"14\" fill=\"#ffffff\"/>\n"
                    "<text x=\"42\" y=\"31\" fill=\"#000000\">  5&lt;&amp;&gt;&quot;</text>\n"},
        ElementCase{"centred_text",
                    PlotText{{50, 0}, "abcd", kRed, std::nullopt, TextAlignment::kCentre},
                    "<text x=\"36\" y=\"11\" fill=\"#ff0000\">abcd</text>\n"},
        ElementCase{"right_aligned_text",
                    PlotText{{50, 0}, "ab", kRed, std::nullopt, TextAlignment::kRight},
                    "<text x=\"36\" y=\"11\" fill=\"#ff0000\">ab</text>\n"},
        // Its own font: the baseline at the default font's share of its size.
        ElementCase{"text_in_its_own_bold_font",
                    PlotText{{10, 10}, "Growth", kBlackRgb, std::nullopt, TextAlignment::kLeft,
                             PlotFont{24, true}},
                    "<text x=\"10\" y=\"32\" font-size=\"24\" font-weight=\"bold\" "
                    "fill=\"#000000\">Growth</text>\n"}),
    RowName<ElementCase>);

TEST(PlotSvg, DocumentTakesThePicturesSizeTitleAndFont) {
  // With no items, only the header and the closing tag remain. The size must appear both as width
  // and height and in the viewBox; xml:space keeps the blanks that pad a label.
  const std::string svg =
      PlotSvg(PlotPicture{1140, 600, {}}, "Bacteria & growth", FixedWidthStyle());
  EXPECT_EQ(svg,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1140\" height=\"600\" "
            "viewBox=\"0 0 1140 600\" xml:space=\"preserve\" font-family=\"DejaVu Sans\" "
            "font-size=\"12\">\n"
            "<title>Bacteria &amp; growth</title>\n"
            "</svg>\n");
}

// SVG paints later elements over earlier ones, so their order decides what stays visible where
// they overlap.
TEST(PlotSvg, ItemsInDrawingOrder) {
  const std::string body = Body(SvgOfItems(
      {PlotLine{{0, 1}, {5, 1}, Pen{kBlackRgb, 1}}, PlotText{{0, 0}, "x", kRed, std::nullopt},
       PlotPolyline{{{1, 1}, {2, 2}}, Pen{kRed, 2}}}));
  const size_t line = body.find("<line");
  const size_t text = body.find("<text");
  const size_t path = body.find("<path");
  // npos is the largest size_t, so a missing line or text fails a comparison below, but a missing
  // path would pass the last one. Only the path therefore needs this check.
  ASSERT_NE(path, std::string::npos);
  EXPECT_LT(line, text);
  EXPECT_LT(text, path);
}

}  // namespace
}  // namespace kelvox
