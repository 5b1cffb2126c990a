/*
 * Checks the finished teaching picture: the captions of its marks, the order in which curves are
 * painted, the legend, and that texts neither collide nor leave the picture. A table of cases is
 * turned into scenes by SceneOf, DrawTeachingPicture makes a list of items from each, and the
 * tests search that list by item type, colour or text. Several tests pick their case from the
 * table by index, so a new case belongs at its end.
 */
#include "graph/plot/teaching_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "graph/plot/plot_label_places.h"
#include "tests/core/cultures.h"

namespace kelvox {
namespace {

const NumberSeparators kPoint{".", ","};
const NumberSeparators kComma{",", "."};
// Seven pixels for each character, with UTF-8 continuation bytes left out of the count, so that γ
// or μ is as wide as a Latin letter. The fixed width lets the tests work out where a caption
// begins.
const TextMeasure kMeasure{[](const std::string& text) {
                             int32_t characters = 0;
                             for (const char c : text) characters += (c & 0xC0) != 0x80;
                             return characters * 7;
                           },
                           15};

// Changes just r, a and m; the starting amounts and the yield stay those of the designed culture,
// so the worked values below can use S0 = 0.6 throughout.
GrowthParameters With(double r, double a, double m) {
  GrowthParameters p = kDesignedCulture;
  p.r = r;
  p.a = a;
  p.m = m;
  return p;
}

TEST(MarkTexts, GiveTheFormulaAndItsValue) {
  // The value is passed in the unit shown: 0.004·0.25 / 1.1 = 0.000909 in g/l. In design units the
  // factor a drops out and leaves 0.25 / 1.1 = 0.227. The text function picks the formula and does
  // not convert.
  EXPECT_EQ(BreakEvenText(0.004 * 0.25 / 1.1, GraphUnits::kReal, kPoint),
            "S* = a·m / (r − m) = 0.000909 g/l: below it the bacteria shrink");
  EXPECT_EQ(BreakEvenText(0.25 / 1.1, GraphUnits::kDesign, kComma),
            "S*/a = m / (r − m) = 0,227: below it the bacteria shrink");
  EXPECT_EQ(PeakText(3.0333, kPoint), "largest biomass at t = 3.03 h");
  EXPECT_EQ(LevelledOffText(2.6, kComma), "levelled off at t = 2,60 h (within 1 % of N0 + γ·S0)");
  // μ(S0) = 1.35·0.6 / 0.604 = 1.3411; less m, 1.0911 per h, 1.0911 / ln 10 =
  // 0.4738 decades per h, ln 2 / 1.0911 = 0.6353 h.
  EXPECT_EQ(SlopeText(kDesignedCulture, kPoint),
            "slope at the start μ(S0) − m = 1.09 per h, 0.474 decades per h; "
            "doubling time ln 2 / (μ(S0) − m) = 0.635 h");
  // Zymomonas mobilis: μ(S0) = 0.6 / 1.1 = 0.5455, ln 2 / 0.5455 = 1.271 h.
  EXPECT_EQ(SlopeText(With(1.0, 0.5, 0.0), kComma),
            "slope at the start μ(S0) − m = 0,545 per h, 0,237 decades per h; "
            "doubling time ln 2 / (μ(S0) − m) = 1,27 h");
  // Lactobacillus casei: μ(S0) = 0.435·0.6 / 27.65 = 0.00944, less 0.25.
  EXPECT_EQ(SlopeText(With(0.435, 27.05, 0.25), kPoint),
            "μ(S0) − m = -0.241 per h: the biomass cannot grow; "
            "it halves every ln 2 / (m − μ(S0)) = 2.88 h");
  // Here r itself is below m: 0.2·0.6 / 0.604 − 0.25 = −0.0513, and ln 2 / 0.0513 = 13.5 h. The
  // sign of the net rate chooses between doubling and halving, so the time shown is positive in
  // both.
  EXPECT_EQ(SlopeText(With(0.2, 0.004, 0.25), kPoint),
            "μ(S0) − m = -0.0513 per h: the biomass cannot grow; "
            "it halves every ln 2 / (m − μ(S0)) = 13.5 h");
}

struct PictureCase {
  const char* name;
  GrowthParameters p;
  GraphOptions options;
  std::vector<GrowthParameters> kept;
  double lag = 0.0;  // hours, of the current run
};

const GraphOptions kEverything{GraphUnits::kReal, true, true, true};
const GraphOptions kNormalisedEverything{GraphUnits::kDesign, true, true, true};

// The tests below refer to these by position: 0 has maintenance, 1 has none, 3 has marks alone, 4
// has five kept runs and 5 has a lag.
const PictureCase kPictures[] = {
    {"defaults, everything", kDesignedCulture, kEverything, {}},
    {"m = 0, everything", With(1.35, 0.004, 0.0), kEverything, {}},
    {"ML30, normalised, everything", With(0.8, 0.000035, 0.25), kNormalisedEverything, {}},
    {"defaults, marks only", kDesignedCulture, {GraphUnits::kDesign, false, true, false}, {}},
    {"five kept runs",
     kDesignedCulture,
     kEverything,
     {With(1.35, 0.004, 0.0), With(0.8, 0.000035, 0.25), With(1.0, 0.5, 0.1),
      With(0.435, 27.05, 0.25), With(1.35, 0.004, 0.5)}},
    {"lag of 2 h, everything, one kept run",
     kDesignedCulture,
     kEverything,
     {kDesignedCulture},
     2.0},
};

// The lag goes in twice, once to plan the run and once into the scene, and both must come from the
// same case for the mark to fit the curves. Kept runs are planned without a lag, even where the
// current run has one.
TeachingScene SceneOf(const PictureCase& c) {
  TeachingScene scene{c.p,
                      PlanGrowthRun(c.p, SeriesMode::kRun, RunOptions{c.lag, std::nullopt}),
                      {},
                      c.options,
                      c.lag,
                      "Escherichia coli",
                      std::nullopt};
  for (const GrowthParameters& kept : c.kept) {
    scene.kept.push_back({kept, PlanGrowthRun(kept, SeriesMode::kRun), "Escherichia coli", {}});
  }
  return scene;
}

TEST(DrawTeachingPicture, NoTwoTextsOverlap) {
  for (const PictureCase& c : kPictures) {
    const TeachingPicture picture = DrawTeachingPicture(SceneOf(c), 1140, 600, kMeasure, kPoint);
    std::vector<LabelBox> boxes;
    for (const PlotItem& item : picture.picture.items) {
      if (const auto* text = std::get_if<PlotText>(&item)) {
        // The anchor is taken as the upper left corner of the text. The height of 15 has to match
        // the line height in kMeasure, or the boxes would differ from those the drawing reckoned
        // with.
        const LabelBox box{text->anchor.x, text->anchor.y, kMeasure.width(text->text), 15};
        // Each text is compared with those before it and added afterwards, so a pair is tested
        // once and no text is tested against itself.
        for (const LabelBox& other : boxes) {
          EXPECT_FALSE(Overlap(box, other)) << c.name << ": " << text->text;
        }
        EXPECT_GE(box.x, 0) << c.name << ": " << text->text;
        EXPECT_LE(box.x + box.width, 1140) << c.name << ": " << text->text;
        EXPECT_GE(box.y, 0) << c.name << ": " << text->text;
        EXPECT_LE(box.y + box.height, 600) << c.name << ": " << text->text;
        boxes.push_back(box);
      }
    }
    // Guards against an empty success: a picture with few or no texts would pass the overlap
    // checks without showing anything.
    EXPECT_GT(boxes.size(), 20u) << c.name;
  }
}

TEST(DrawTeachingPicture, PaintsBackgroundFirstAndTheCurrentCurvesOverTheKeptOnes) {
  const TeachingPicture picture =
      DrawTeachingPicture(SceneOf(kPictures[4]), 1140, 600, kMeasure, kPoint);
  const auto* background = std::get_if<PlotRectangle>(&picture.picture.items.front());
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->fill, (Rgb{255, 255, 255}));
  std::vector<Rgb> curves;
  for (const PlotItem& item : picture.picture.items) {
    // Polylines are taken to be the curves and nothing else, so drawing an axis or a mark as a
    // polyline would break the comparison below. The scene has its marks switched on, which puts
    // this to the test.
    if (const auto* curve = std::get_if<PlotPolyline>(&item)) curves.push_back(curve->pen.colour);
  }
  const Rgb keptBacteria{255, 165, 165}, keptNutrient{165, 165, 255};
  std::vector<Rgb> expected;
  // Kept runs come first, each as a pale red and a pale blue curve, and the current pair in full
  // colours last. Later items cover earlier ones, so the current curves stay visible where they
  // cross.
  for (int k = 0; k < 5; ++k) {
    expected.push_back(keptBacteria);
    expected.push_back(keptNutrient);
  }
  expected.push_back({255, 0, 0});
  expected.push_back({0, 0, 255});
  EXPECT_EQ(curves, expected);
  // A kept run is numbered from 1 and named by what differs from the current values. The second
  // one has m = 0.25 like the current culture, so just r and a are listed.
  EXPECT_EQ(picture.legend,
            (std::vector<std::string>{
                "current values", "1: Escherichia coli, m = 0",
                "2: Escherichia coli, r = 0.8, a = 0.000035",
                "3: Escherichia coli, r = 1, a = 0.5, m = 0.1",
                "4: Escherichia coli, r = 0.435, a = 27.05", "5: Escherichia coli, m = 0.5"}));
}

TEST(DrawTeachingPicture, LeavesOutTheMarksThatDoNotApply) {
  const auto hasText = [](const TeachingPicture& picture, const std::string& start) {
    for (const PlotItem& item : picture.picture.items) {
      const auto* text = std::get_if<PlotText>(&item);
      if (text && text->text.starts_with(start)) return true;
    }
    return false;
  };
  const TeachingPicture withoutMaintenance =
      DrawTeachingPicture(SceneOf(kPictures[1]), 1140, 600, kMeasure, kPoint);
  // Without maintenance S* = a·0 / r is 0 and the biomass has no decline after a peak, so both
  // marks are left out and the levelling off is marked instead.
  EXPECT_FALSE(hasText(withoutMaintenance, "S*"));
  EXPECT_FALSE(hasText(withoutMaintenance, "largest biomass at t = "));
  EXPECT_TRUE(hasText(withoutMaintenance, "levelled off at t = "));
  EXPECT_TRUE(hasText(withoutMaintenance, "slope at the start μ(S0) − m = 1.34 per h"));
  EXPECT_TRUE(hasText(DrawTeachingPicture(SceneOf(kPictures[0]), 1140, 600, kMeasure, kPoint),
                      "largest biomass at t = "));
  const TeachingPicture marksOnly =
      DrawTeachingPicture(SceneOf(kPictures[3]), 1140, 600, kMeasure, kPoint);
  // The marks option by itself, on a linear scale and in design units, brings the break-even line
  // but no slope. With no kept runs there is nothing to tell apart, so the legend is empty.
  EXPECT_FALSE(hasText(marksOnly, "slope"));
  EXPECT_TRUE(hasText(marksOnly, "S*/a = m / (r − m) = 0.227"));
  EXPECT_TRUE(marksOnly.legend.empty());
}

// A dashed grey line across the frame at the end of the lag, captioned; none
// without a lag.
TEST(DrawTeachingPicture, MarksTheEndOfALag) {
  // Collects grey lines and the exact caption in painting order. Another line in this same grey
  // would raise the count above two and fail the test.
  const auto lagMarks = [](const TeachingPicture& picture) {
    std::vector<PlotItem> marks;
    for (const PlotItem& item : picture.picture.items) {
      const auto* line = std::get_if<PlotLine>(&item);
      const auto* text = std::get_if<PlotText>(&item);
      if ((line && line->pen.colour == Rgb{128, 128, 128}) ||
          (text && text->text == "end of lag")) {
        marks.push_back(item);
      }
    }
    return marks;
  };
  const TeachingPicture lagged =
      DrawTeachingPicture(SceneOf(kPictures[5]), 1140, 600, kMeasure, kPoint);
  const std::vector<PlotItem> marks = lagMarks(lagged);
  // Stops the test before the list is indexed. The std::get calls below also rely on the order,
  // line first and caption second, and throw if it is reversed.
  ASSERT_EQ(marks.size(), 2u);
  const PlotFrame& f = lagged.layout.frame;
  // The column is taken from the picture's own layout, so the check holds wherever the frame's
  // edges fall. At 2/45 of a frame narrower than 1140 pixels it lies under 51 pixels in, less than
  // the 74 that caption and gap need.
  const int32_t x = TimeX(lagged.layout, 2.0);
  EXPECT_EQ(std::get<PlotLine>(marks[0]),
            (PlotLine{{x, f.top}, {x, f.bottom}, Pen{{128, 128, 128}, 1, LineStyle::kDashed}}));
  // 2 h of the 45 h run leave too little room before the line for the 70
  // pixels of the caption: it stands after the line. A lag of 10 h leaves room.
  EXPECT_EQ(std::get<PlotText>(marks[1]).anchor.x, x + 4);
  // A copy, so that the longer lag does not reach the shared table.
  PictureCase longLag = kPictures[5];
  longLag.lag = 10.0;
  const TeachingPicture longLagged =
      DrawTeachingPicture(SceneOf(longLag), 1140, 600, kMeasure, kPoint);
  const std::vector<PlotItem> longMarks = lagMarks(longLagged);
  ASSERT_EQ(longMarks.size(), 2u);
  EXPECT_EQ(std::get<PlotText>(longMarks[1]).anchor.x, TimeX(longLagged.layout, 10.0) - 4 - 70);
  EXPECT_TRUE(
      lagMarks(DrawTeachingPicture(SceneOf(kPictures[0]), 1140, 600, kMeasure, kPoint)).empty());
}

}  // namespace
}  // namespace kelvox
