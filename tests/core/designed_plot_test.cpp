#include "graph/plot/designed_plot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "model/float_rule.h"
#include "model/planned_run.h"
#include "tests/core/cultures.h"
#include "tests/core/decimal_comma.h"
#include "tests/core/row_name.h"

namespace kelvox {
namespace {

// The frame that the window's layout gives: a 1140 x 600 bitmap.
const PlotFrame kFrame{90, 1100, 60, 560};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Pen kThinBlack{kBlackRgb, 1};

// The picture the Graph command describes, value labels with a decimal comma.
class GraphPicture : public testing::Test {
 protected:
  static PlotPicture Described(const PlannedRun& plan, bool labelMaximum) {
    PlotPicture picture{1140, 600, {}};
    ClearGraph(picture, 1140, 600);
    DrawAxes(picture, kFrame, "Time [h]", "Bacteria (*)", "Nutrient (*)");
    DrawCurves(picture, plan, kFrame, labelMaximum);
    return picture;
  }

  // The items of one kind, in drawing order.
  template <typename Item>
  static std::vector<Item> ItemsOf(const PlotPicture& picture) {
    std::vector<Item> items;
    for (const PlotItem& item : picture.items) {
      if (const auto* found = std::get_if<Item>(&item)) items.push_back(*found);
    }
    return items;
  }

 private:
  DecimalCommaInForce separators_;
};

// One letter per item in drawing order: R rectangle, L line, P polyline, T text.
std::string Kinds(const PlotPicture& picture) {
  std::string kinds;
  for (const PlotItem& item : picture.items) kinds += "RLPT"[item.index()];
  return kinds;
}

std::string Repeated(const std::string& part, int times) {
  std::string whole;
  for (int i = 0; i < times; ++i) whole += part;
  return whole;
}

TEST_F(GraphPicture, BackgroundAxesAndTitlesComeFirst) {
  const PlotPicture picture =
      Described(PlanGrowthRun(WithMaintenance(0.25), SeriesMode::kGraph), true);
  ASSERT_GE(picture.items.size(), 6u);
  EXPECT_EQ(std::get<PlotRectangle>(picture.items[0]),
            (PlotRectangle{{0, 0}, {1140, 600}, kThinBlack, kWhiteRgb}));
  EXPECT_EQ(std::get<PlotLine>(picture.items[1]), (PlotLine{{70, 560}, {1120, 560}, kThinBlack}));
  EXPECT_EQ(std::get<PlotLine>(picture.items[2]), (PlotLine{{90, 20}, {90, 580}, kThinBlack}));
  EXPECT_EQ(std::get<PlotText>(picture.items[3]),
            (PlotText{{1085, 567}, "Time [h]", kBlackRgb, kWhiteRgb}));
  EXPECT_EQ(std::get<PlotText>(picture.items[4]),
            (PlotText{{6, 10}, "Bacteria (*)", kRed, kWhiteRgb}));
  EXPECT_EQ(std::get<PlotText>(picture.items[5]),
            (PlotText{{6, 30}, "Nutrient (*)", kBlue, kWhiteRgb}));
}

// Background, axes, titles, red curve, blue curve, 20 ticks of the 43 hours
// with their labels, then the value ticks of the first biomass, the maximum and
// the first nutrient.
TEST_F(GraphPicture, DrawingOrder) {
  const PlannedRun plan = PlanGrowthRun(WithMaintenance(0.25), SeriesMode::kGraph);
  EXPECT_EQ(Kinds(Described(plan, true)), "RLLTTTPP" + Repeated("LT", 20) + "LTLTLT");
  EXPECT_EQ(Kinds(Described(plan, false)), "RLLTTTPP" + Repeated("LT", 20) + "LTLT");
}

TEST_F(GraphPicture, CurvesRunFromTheFrameStartToItsEnd) {
  const PlotPicture picture =
      Described(PlanGrowthRun(WithMaintenance(0.25), SeriesMode::kGraph), true);
  const std::vector<PlotPolyline> curves = ItemsOf<PlotPolyline>(picture);
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[0].pen, (Pen{kRed, 2}));
  EXPECT_EQ(curves[1].pen, (Pen{kBlue, 2}));
  for (const PlotPolyline& curve : curves) {
    ASSERT_EQ(curve.points.size(), 2581u);
    EXPECT_EQ(curve.points.front().x, 90);
    EXPECT_EQ(curve.points.back().x, 1100);
  }
  // Scale 150: the biomass 5 at 560 - 16.7, the nutrient 150 on the top line,
  // both ending at 0.
  EXPECT_EQ(curves[0].points.front().y, 543);
  EXPECT_EQ(curves[1].points.front().y, 60);
  EXPECT_EQ(curves[0].points.back().y, 560);
  EXPECT_EQ(curves[1].points.back().y, 560);
}

// 90 + nearest(1010 k / 8): 252.5 goes down to 252, 757.5 up to 758.
TEST_F(GraphPicture, TimeTicksOfAnEightHourRun) {
  const PlotPicture picture =
      Described(PlanGrowthRun(WithMaintenance(0), SeriesMode::kGraph), false);
  const std::vector<int32_t> xs{216, 342, 469, 595, 721, 848, 974};
  // After the background's two axes: the tick lines, then the value ticks.
  const std::vector<PlotLine> lines = ItemsOf<PlotLine>(picture);
  const std::vector<PlotText> texts = ItemsOf<PlotText>(picture);
  ASSERT_EQ(lines.size(), 2 + xs.size() + 2);
  ASSERT_EQ(texts.size(), 3 + xs.size() + 2);
  for (size_t k = 0; k < xs.size(); ++k) {
    EXPECT_EQ(lines[2 + k], (PlotLine{{xs[k], 555}, {xs[k], 565}, kThinBlack})) << k;
    EXPECT_EQ(texts[3 + k],
              (PlotText{{xs[k] - 3, 567}, std::to_string(k + 1), kBlackRgb, kWhiteRgb}))
        << k;
  }
}

struct LabelCase {
  const char* name;
  double m;
  bool labelMaximum;
  std::vector<int32_t> rows;
  std::vector<std::string> labels;
};

void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.name; }

class ValueLabelRows : public GraphPicture, public testing::WithParamInterface<LabelCase> {};

// Each value tick from x 85 to 95 at its row, its label 8 pixels above at x 42.
TEST_P(ValueLabelRows, TickAndLabelAtTheirRows) {
  const LabelCase& c = GetParam();
  const PlotPicture picture =
      Described(PlanGrowthRun(WithMaintenance(c.m), SeriesMode::kGraph), c.labelMaximum);
  const std::vector<PlotLine> lines = ItemsOf<PlotLine>(picture);
  const std::vector<PlotText> texts = ItemsOf<PlotText>(picture);
  ASSERT_GE(lines.size(), c.rows.size());
  ASSERT_GE(texts.size(), c.rows.size());
  const size_t firstLine = lines.size() - c.rows.size();
  const size_t firstText = texts.size() - c.rows.size();
  for (size_t i = 0; i < c.rows.size(); ++i) {
    const int32_t row = c.rows[i];
    EXPECT_EQ(lines[firstLine + i], (PlotLine{{85, row}, {95, row}, kThinBlack})) << i;
    EXPECT_EQ(texts[firstText + i], (PlotText{{42, row - 8}, c.labels[i], kBlackRgb, kWhiteRgb}))
        << i;
  }
}

// With m = 0.25 the peak 126.31 lies at 560 - 421.0 and the largest planned
// biomass is 125.84; with m = 0 the scale is 155 and the curve ends at 155.58.
INSTANTIATE_TEST_SUITE_P(
    Runs, ValueLabelRows,
    testing::Values(
        LabelCase{"WithMaintenance", 0.25, true, {543, 139, 60}, {"    5,00", "125,84", "150,00"}},
        LabelCase{"MaximumNotWanted", 0.25, false, {543, 60}, {"    5,00", "150,00"}},
        LabelCase{"NoMaintenance", 0, true, {544, 58, 76}, {"    5,00", "155,00", "150,00"}}),
    RowName<LabelCase>);

// A run of 3 hours whose biomass at step `odd` is `value`.
PlannedRun RunWith(int32_t odd, double value) {
  PlannedRun plan;
  plan.hours = 3;
  plan.steps = 180;
  plan.maxBiomass = 4.0;
  for (int32_t i = 0; i <= plan.steps; ++i) {
    plan.time.push_back(static_cast<double>(i) / 60.0);
    plan.bacteria.push_back(i == odd ? value : 1.0);
    plan.nutrient.push_back(2.0);
  }
  return plan;
}

// A biomass that is no number has no row.
PlannedRun RunFailingAt(int32_t failing) {
  return RunWith(failing, std::numeric_limits<double>::quiet_NaN());
}

// A series that overshoots far above the scale, as at extreme growth rates,
// is drawn with its point held 2^20 scales above the axis: the row
// 560 - 500 * 2^20, beyond the bitmap but within the rounding's range. The
// same point within that range stays where it is.
TEST_F(GraphPicture, APointFarAboveTheScaleIsHeldToThePlot) {
  const struct {
    double value;
    int32_t y;
  } cases[] = {{1e300, -524287440}, {4.0 * 1048576.0, -524287440}, {8.0, -440}, {-1e300, 524288560}};
  for (const auto& c : cases) {
    const PlotPicture picture = Described(RunWith(100, c.value), true);
    const auto& curve = std::get<PlotPolyline>(picture.items[6]);
    ASSERT_EQ(curve.points.size(), 181u);
    EXPECT_EQ(curve.points[100].y, c.y) << c.value;
    EXPECT_EQ(curve.points[99].y, 435) << c.value;
  }
}

TEST_F(GraphPicture, AFailingPointLeavesThePointsBeforeIt) {
  PlotPicture picture{1140, 600, {}};
  ClearGraph(picture, 1140, 600);
  try {
    DrawCurves(picture, RunFailingAt(100), kFrame, true);
    ADD_FAILURE() << "no error";
  } catch (const FloatingPointError& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
  ASSERT_EQ(Kinds(picture), "RP");
  const auto& curve = std::get<PlotPolyline>(picture.items[1]);
  ASSERT_EQ(curve.points.size(), 100u);
  EXPECT_EQ(curve.points.front(), (PlotPoint{90, 435}));
  EXPECT_EQ(curve.pen, (Pen{kRed, 2}));
}

// A nutrient point that fails leaves the whole biomass curve and the nutrient
// points before it, as when each point is checked as it is formed.
TEST_F(GraphPicture, AFailingNutrientPointLeavesTheBiomassCurveWhole) {
  PlannedRun plan = RunWith(-1, 1.0);
  plan.nutrient[120] = std::numeric_limits<double>::quiet_NaN();
  PlotPicture picture;
  try {
    DrawCurves(picture, plan, kFrame, true);
    ADD_FAILURE() << "no error";
  } catch (const FloatingPointError& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
  ASSERT_EQ(Kinds(picture), "PP");
  EXPECT_EQ(std::get<PlotPolyline>(picture.items[0]).points.size(), 181u);
  const auto& nutrient = std::get<PlotPolyline>(picture.items[1]);
  ASSERT_EQ(nutrient.points.size(), 120u);
  // Scale 4: the nutrient 2 at 560 - 250; step 119 of 180 at 90 + 1010 * 119 / 180.
  EXPECT_EQ(nutrient.points.back(), (PlotPoint{758, 310}));
  EXPECT_EQ(nutrient.pen, (Pen{kBlue, 2}));
}

// A scale maximum of 0 fails at the first point: the curve has none.
TEST_F(GraphPicture, AZeroScaleFailsAtTheFirstPoint) {
  PlannedRun plan = RunFailingAt(-1);
  plan.maxBiomass = 0.0;
  plan.nutrient.assign(plan.nutrient.size(), 0.0);
  plan.bacteria.assign(plan.bacteria.size(), 0.0);
  PlotPicture picture;
  EXPECT_THROW(DrawCurves(picture, plan, kFrame, true), FloatingPointError);
  ASSERT_EQ(Kinds(picture), "P");
  EXPECT_TRUE(std::get<PlotPolyline>(picture.items[0]).points.empty());
}

}  // namespace
}  // namespace kelvox
