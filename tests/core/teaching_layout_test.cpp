/*
 * Checks how the teaching graph is laid out before anything is drawn: whether it is wanted at all,
 * the conversion of a run to the units shown, the axes with their tick labels, and the placing of
 * labels and legend entries. The layout tests plan a run, pass it through InUnits and hand the
 * result to LayOutTeachingPlot, whose layout then serves the conversions between values and
 * pixels. Text widths come from a fixed measure instead of a font, so the expected pixels are the
 * same on each machine.
 */
#include "graph/plot/teaching_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/plot/plot_label_places.h"
#include "tests/core/cultures.h"

namespace kelvox {
namespace {

const NumberSeparators kPoint{".", ","};
// Eight pixels a character, lines 15 pixels high.
const TextMeasure kMeasure{[](const std::string& text) {
                             // Counts characters, not bytes: UTF-8 continuation bytes have the top
                             // bits 10 and are skipped. "10⁻⁶" takes eight bytes but counts as
                             // four characters, 32 pixels; counting bytes would make such labels
                             // look twice as wide.
                             int32_t characters = 0;
                             for (const char c : text) characters += (c & 0xC0) != 0x80;
                             return characters * 8;
                           },
                           15};

std::vector<std::string> Labels(const ValueAxis& axis) {
  std::vector<std::string> labels;
  for (const AxisTick& tick : axis.ticks) labels.push_back(tick.label);
  return labels;
}

TEST(TeachingPictureWanted, OnlyWhenAnOptionIsOnOrARunIsKept) {
  // Design units with the three flags off and no kept run is the one combination here that needs
  // no teaching picture. The cases below switch on one thing at a time, so each is shown to be
  // enough by itself.
  EXPECT_FALSE(TeachingPictureWanted({}, 0));
  EXPECT_TRUE(TeachingPictureWanted({}, 1));
  EXPECT_TRUE(TeachingPictureWanted({GraphUnits::kReal, false, false, false}, 0));
  EXPECT_TRUE(TeachingPictureWanted({GraphUnits::kDesign, true, false, false}, 0));
  EXPECT_TRUE(TeachingPictureWanted({GraphUnits::kDesign, false, true, false}, 0));
  EXPECT_TRUE(TeachingPictureWanted({GraphUnits::kDesign, false, false, true}, 0));
}

TEST(UnitsNamed, ReadsTheNamesUnitsNameWrites) {
  EXPECT_EQ(UnitsNamed("design"), GraphUnits::kDesign);
  EXPECT_EQ(UnitsNamed("real"), GraphUnits::kReal);
  // The match is exact, case included, and an unknown or empty name gives no value rather than a
  // default unit.
  EXPECT_EQ(UnitsNamed("Real"), std::nullopt);
  EXPECT_EQ(UnitsNamed(""), std::nullopt);
  EXPECT_EQ(UnitsName(GraphUnits::kDesign), "design");
  EXPECT_EQ(UnitsName(GraphUnits::kReal), "real");
}

TEST(InUnits, NormalisesWithTheDesignedGraphsDivisions) {
  const PlannedRun real = PlanGrowthRun(kDesignedCulture, SeriesMode::kRun);
  const PlannedRun graph = PlanGrowthRun(kDesignedCulture, SeriesMode::kGraph);
  const ShownRun design = InUnits(real, kDesignedCulture, GraphUnits::kDesign);
  // The vectors are compared for exact equality, so InUnits has to do the same arithmetic as the
  // planning in kGraph mode. An equivalent formula, such as multiplying by a reciprocal, could
  // differ in the last bit and fail here.
  EXPECT_EQ(design.time, graph.time);
  EXPECT_EQ(design.bacteria, graph.bacteria);
  EXPECT_EQ(design.nutrient, graph.nutrient);
  const ShownRun same = InUnits(real, kDesignedCulture, GraphUnits::kReal);
  EXPECT_EQ(same.bacteria, real.bacteria);
}

// One culture under one set of options, with the frame and tick labels expected. An empty nutrient
// list is itself checked, as the absence of the right axis, while an empty time list just leaves
// the time labels unchecked.
struct LayoutCase {
  const char* name;
  GrowthParameters p;
  GraphOptions options;
  PlotFrame frame;
  std::vector<std::string> values;
  std::vector<std::string> nutrient;  // empty: no right axis
  std::vector<std::string> time;
};

TEST(LayOutTeachingPlot, GivesRoundAxesForEachUnitAndScale) {
  const GraphOptions real{GraphUnits::kReal, false, false, false};
  const GraphOptions realLog{GraphUnits::kReal, true, false, false};
  const GraphOptions designLog{GraphUnits::kDesign, true, false, false};
  const GraphOptions marks{GraphUnits::kDesign, false, true, false};
  const std::vector<std::string> byTwo = {"0",  "2",  "4",  "6",  "8",  "10", "12", "14",
                                          "16", "18", "20", "22", "24", "26", "28", "30",
                                          "32", "34", "36", "38", "40", "42"};
  const std::vector<std::string> nutrient = {"0.00", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30",
                                             "0.35", "0.40", "0.45", "0.50", "0.55", "0.60"};
  // With a nutrient axis the frame ends at 1050, without one at 1100, which leaves the right axis
  // room for its labels. On a log scale just the biomass axis changes; the nutrient labels stay
  // linear. Powers of ten from 0.001 to 10000 are written out, and those beyond, such as 10⁻⁴ and
  // 10⁵, as powers.
  const LayoutCase cases[] = {
      {"defaults, real units",
       kDesignedCulture,
       real,
       {90, 1050, 60, 545},
       {"0.00", "0.01", "0.02", "0.03", "0.04", "0.05", "0.06", "0.07", "0.08", "0.09", "0.10",
        "0.11", "0.12"},
       nutrient,
       byTwo},
      {"defaults, real units, log",
       kDesignedCulture,
       realLog,
       {90, 1050, 60, 545},
       {"10⁻⁶", "10⁻⁵", "10⁻⁴", "0.001", "0.01", "0.1", "1"},
       nutrient,
       byTwo},
      {"defaults, normalised with marks",
       kDesignedCulture,
       marks,
       {90, 1100, 60, 545},
       {"0", "20", "40", "60", "80", "100", "120", "140", "160"},
       {},
       byTwo},
      {"m = 0, real units",
       WithMaintenance(0.0),
       real,
       {90, 1050, 60, 545},
       {"0.00", "0.02", "0.04", "0.06", "0.08", "0.10", "0.12", "0.14", "0.16"},
       nutrient,
       {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0",
        "6.5", "7.0", "7.5", "8.0"}},
      {"ML30, normalised",
       MlThirtyOnGlucose(),
       marks,
       {90, 1100, 60, 545},
       {"0", "2000", "4000", "6000", "8000", "10000", "12000", "14000", "16000", "18000"},
       {},
       {}},
      {"ML30, normalised, log",
       MlThirtyOnGlucose(),
       designLog,
       {90, 1100, 60, 545},
       {"0.1", "1", "10", "100", "1000", "10000", "10⁵"},
       {},
       {}},
  };
  for (const LayoutCase& c : cases) {
    const PlannedRun run = PlanGrowthRun(c.p, SeriesMode::kRun);
    const TeachingLayout layout = LayOutTeachingPlot({InUnits(run, c.p, c.options.units)},
                                                     c.options, 1140, 600, kMeasure, kPoint);
    EXPECT_EQ(layout.frame.left, c.frame.left) << c.name;
    EXPECT_EQ(layout.frame.right, c.frame.right) << c.name;
    EXPECT_EQ(layout.frame.top, c.frame.top) << c.name;
    EXPECT_EQ(layout.frame.bottom, c.frame.bottom) << c.name;
    EXPECT_EQ(Labels(layout.values), c.values) << c.name;
    EXPECT_EQ(layout.nutrient.has_value(), !c.nutrient.empty()) << c.name;
    if (layout.nutrient) {
      EXPECT_EQ(Labels(*layout.nutrient), c.nutrient) << c.name;
    }
    if (!c.time.empty()) {
      EXPECT_EQ(Labels(layout.time), c.time) << c.name;
    }
    // The time axis ends with the run, not at a round tick: the default culture's last label is 42
    // while its axis reaches 43.
    EXPECT_EQ(layout.time.high, run.hours) << c.name;
  }
}

TEST(LayOutTeachingPlot, KeptRunsShareTheAxes) {
  const GraphOptions real{GraphUnits::kReal, false, false, false};
  const PlannedRun current = PlanGrowthRun(kDesignedCulture, SeriesMode::kRun);
  const PlannedRun kept = PlanGrowthRun(WithMaintenance(0.0), SeriesMode::kRun);
  const TeachingLayout layout =
      LayOutTeachingPlot({InUnits(current, kDesignedCulture, GraphUnits::kReal),
                          InUnits(kept, WithMaintenance(0.0), GraphUnits::kReal)},
                         real, 1140, 600, kMeasure, kPoint);
  // The kept run without maintenance reaches 0.1431 g/l, above the current 0.1162.
  EXPECT_DOUBLE_EQ(layout.values.high, 0.16);
  // The longer of the two runs sets the time axis: the current one lasts 43 h, the kept one little
  // over 8 h.
  EXPECT_EQ(layout.time.high, 43.0);
  EXPECT_EQ(BiomassY(layout, 0.16), 60);
  // Half of the axis lies at (60 + 545) / 2 = 302.5, which rounds to row 303. Rows count
  // downwards, so the largest value has the smallest y.
  EXPECT_EQ(BiomassY(layout, 0.08), 303);
  EXPECT_EQ(BiomassY(layout, 0.0), 545);
  EXPECT_EQ(NutrientY(layout, 0.6), 60);
  EXPECT_EQ(TimeX(layout, 0.0), 90);
  EXPECT_EQ(TimeX(layout, 43.0), 1050);
  EXPECT_EQ(TimeX(layout, 21.5), 570);
}

TEST(TimeAtX, InvertsTimeXAndHoldsToTheAxis) {
  const GraphOptions real{GraphUnits::kReal, false, false, false};
  const PlannedRun run = PlanGrowthRun(kDesignedCulture, SeriesMode::kRun);
  const TeachingLayout layout = LayOutTeachingPlot(
      {InUnits(run, kDesignedCulture, GraphUnits::kReal)}, real, 1140, 600, kMeasure, kPoint);
  // 21.5 h is half of 43 h and column 570 is halfway from 90 to 1050. Columns outside the frame
  // are held to its ends instead of giving times before 0 or after the run.
  EXPECT_DOUBLE_EQ(TimeAtX(layout, 570), 21.5);
  EXPECT_DOUBLE_EQ(TimeAtX(layout, 10), 0.0);
  EXPECT_DOUBLE_EQ(TimeAtX(layout, 1130), 43.0);
  // A column is 43 / 960, about 0.045 h, wide. Going from column to time and back must return the
  // same column, so TimeX has to round rather than cut off a result that falls just short.
  for (int32_t x = 90; x <= 1050; x += 17) EXPECT_EQ(TimeX(layout, TimeAtX(layout, x)), x);
}

TEST(FreePlace, MovesALabelToTheNearestFreeRow) {
  const std::vector<LabelBox> taken = {{100, 100, 50, 15}, {100, 118, 50, 15}};
  EXPECT_EQ(FreePlace({300, 100, 40, 15}, taken, 3, 0, 600), (LabelBox{300, 100, 40, 15}));
  // The label moves in steps of 3 pixels. Upwards 84 is the first free row, since 84 + 15 = 99
  // clears the box at 100; downwards it would be 135, below the box that ends at 133. 84 is
  // nearer, 21 pixels against 30.
  EXPECT_EQ(FreePlace({120, 105, 40, 15}, taken, 3, 0, 600), (LabelBox{120, 84, 40, 15}));
  EXPECT_EQ(FreePlace({120, 105, 40, 15}, taken, 3, 90, 600), (LabelBox{120, 135, 40, 15}));
  // With the upper limit at 90, row 84 is ruled out, and 135 + 15 = 150 passes the lower limit of
  // 140. With no free row left, the label stays where it was asked for, overlap included.
  EXPECT_EQ(FreePlace({120, 105, 40, 15}, taken, 3, 90, 140), (LabelBox{120, 105, 40, 15}));
}

TEST(FlowInRows, StartsANewRowWhenTheNextEntryWouldNotFit) {
  // The second entry starts at 200 + 100 + 20 = 320 and ends at 520. The third would run from 540
  // to 690, past 600, so it starts again at 200 in a row 25 pixels lower.
  const std::vector<LabelBox> boxes = FlowInRows({100, 200, 150, 80}, 15, 200, 600, 4, 20);
  EXPECT_EQ(boxes,
            (std::vector<LabelBox>{
                {200, 4, 100, 15}, {320, 4, 200, 15}, {200, 29, 150, 15}, {370, 29, 80, 15}}));
}

}  // namespace
}  // namespace kelvox
