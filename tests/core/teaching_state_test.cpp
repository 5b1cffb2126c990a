/*
 * Checks the object behind the graph window, which holds the last plot, the options and the kept
 * runs, and decides between the designed picture and the teaching picture. A test plots, toggles
 * options or keeps curves, then calls View, which takes the size and the text measure and reports
 * the picture along with the state of the commands. Readings come after View, as they are given
 * neither size nor measure themselves.
 */
#include "graph/plot/teaching_state.h"

#include <gtest/gtest.h>

#include <string>

#include "graph/plot/designed_plot.h"
#include "graph/plot/plot_geometry.h"
#include "tests/core/cultures.h"

namespace kelvox {
namespace {

// Counts bytes, so a two-byte character such as γ is twice as wide as a letter. That is enough
// here, where no test checks the place of a label.
const TextMeasure kMeasure{
    [](const std::string& text) { return static_cast<int32_t>(text.size()) * 7; }, 15};
constexpr int32_t kWidth = 1140;
constexpr int32_t kHeight = 600;

// The state after a Graph command of the default culture, with a designed
// picture that stands for the window's.
struct Plotted {
  TeachingState state;
  PlotPicture designed{kWidth, kHeight, {}};

  Plotted() {
    // Runs before the state is given the picture, so that the designed picture has content and the
    // comparisons with it can tell it from an empty one.
    ClearGraph(designed, kWidth, kHeight);
    state.Plotted(kDesignedCulture, {}, "Escherichia coli",
                  PlanGrowthRun(kDesignedCulture, SeriesMode::kGraph, {}), designed);
  }
};

TEST(TeachingState, KeepsTheDesignedPictureWithEveryOptionOff) {
  Plotted plotted;
  const GraphView view = plotted.state.View(kWidth, kHeight, kMeasure);
  EXPECT_EQ(view.picture, plotted.designed);
  EXPECT_FALSE(view.teaching);
  EXPECT_TRUE(view.footnoteShown);
  EXPECT_TRUE(view.keepEnabled);
  EXPECT_FALSE(view.clearEnabled);
  EXPECT_FALSE(plotted.state.Picture().has_value());
  EXPECT_NE(view.description.find("units of a·γ"), std::string::npos) << view.description;
}

TEST(TeachingState, HasNothingToKeepOrReadBeforeAPlot) {
  TeachingState state;
  // Keeping before a plot does nothing and adds no empty run to the list.
  state.KeepCurves();
  EXPECT_TRUE(state.Kept().empty());
  const GraphView view = state.View(kWidth, kHeight, kMeasure);
  EXPECT_FALSE(view.keepEnabled);
  EXPECT_TRUE(view.picture.items.empty());
  EXPECT_EQ(state.ReadingAtTime(1.0).text, "");
}

TEST(TeachingState, DrawsTheTeachingPictureInRealUnitsWithoutTheNote) {
  Plotted plotted;
  plotted.state.ToggleRealUnits();
  const GraphView view = plotted.state.View(kWidth, kHeight, kMeasure);
  EXPECT_TRUE(view.teaching);
  EXPECT_FALSE(view.footnoteShown);
  ASSERT_TRUE(plotted.state.Picture().has_value());
  EXPECT_EQ(view.picture, plotted.state.Picture()->picture);
  EXPECT_EQ(plotted.state.Shown(), view.picture);
  EXPECT_NE(view.description.find("g/l"), std::string::npos) << view.description;
  // A second toggle undoes the first, and with the options off again the designed picture comes
  // back unchanged.
  plotted.state.ToggleRealUnits();
  EXPECT_EQ(plotted.state.View(kWidth, kHeight, kMeasure).picture, plotted.designed);
}

TEST(TeachingState, KeepsAndClearsRuns) {
  Plotted plotted;
  plotted.state.KeepCurves();
  ASSERT_EQ(plotted.state.Kept().size(), 1u);
  EXPECT_EQ(plotted.state.Kept().front().bacteriaName, "Escherichia coli");
  const GraphView kept = plotted.state.View(kWidth, kHeight, kMeasure);
  // The options are still off here: one kept run is enough to switch to the teaching picture, and
  // clearing it below switches back.
  EXPECT_TRUE(kept.teaching);
  EXPECT_TRUE(kept.clearEnabled);
  // Normalised units keep their note with a kept run.
  EXPECT_TRUE(kept.footnoteShown);
  plotted.state.ClearKept();
  const GraphView cleared = plotted.state.View(kWidth, kHeight, kMeasure);
  EXPECT_FALSE(cleared.clearEnabled);
  EXPECT_EQ(cleared.picture, plotted.designed);
}

TEST(TeachingState, ReadsValuesOnlyWhenAskedAndWithinThePlot) {
  Plotted plotted;
  plotted.state.ToggleRealUnits();
  plotted.state.View(kWidth, kHeight, kMeasure);
  EXPECT_EQ(plotted.state.ReadingAtTime(2.0).text, "");
  plotted.state.Toggle(&GraphOptions::readValues);
  // The result is dropped on purpose; the call gives the state its size and measure after the
  // toggle, before a reading is asked for.
  plotted.state.View(kWidth, kHeight, kMeasure);
  const GraphReading reading = plotted.state.ReadingAtTime(2.0);
  EXPECT_EQ(reading.time, 2.0);
  EXPECT_NE(reading.text.find("t = 2.00 h"), std::string::npos) << reading.text;
  const PlotFrame& frame = plotted.state.Picture()->layout.frame;
  EXPECT_GT(reading.x, frame.left);
  EXPECT_LT(reading.x, frame.right);
  // Held to the run's length at its end, and nothing left of the plot.
  EXPECT_EQ(plotted.state.ReadingAtTime(1e9).x, frame.right);
  // The two ends differ: a time past the run is held to the right edge, while a column left of the
  // frame gives no text.
  EXPECT_EQ(plotted.state.ReadingAtX(frame.left - 1).text, "");
  // The column of 2 h reads back within a column's time, some 0.04 h here.
  EXPECT_NEAR(plotted.state.ReadingAtX(reading.x).time, 2.0, 0.05);
}

TEST(FitTeachingTitle, TakesTheWindowsWidthAboveTheModelLine) {
  // Ten pixels a character at any size, lines as high as their size.
  const TextMetrics metrics{
      [](const std::string& text, int32_t) { return static_cast<int32_t>(text.size()) * 10; },
      [](int32_t size) { return size; }};
  // 100 - 2 · 10 = 80 pixels: eight characters at the designed size.
  EXPECT_EQ(FitTeachingTitle("12345678", 100, 10, 10, 48, 17, metrics).pixelSize, 17);
  EXPECT_EQ(FitTeachingTitle("12345678", 100, 10, 10, 48, 17, metrics).lines.size(), 1u);
  // Nineteen characters take 190 pixels against the 80 available. These metrics ignore the size,
  // so a smaller font gains no width and the title has to break into lines.
  EXPECT_GT(FitTeachingTitle("123456789 123456789", 100, 10, 10, 48, 17, metrics).lines.size(), 1u);
}

}  // namespace
}  // namespace kelvox
