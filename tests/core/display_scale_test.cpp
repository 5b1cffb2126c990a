#include "app/rules/display_scale.h"
#include "tests/core/row_name.h"

#include <gtest/gtest.h>

namespace kelvox {
namespace {

// The main window: client area 1517 x 750 under a 25-pixel menu bar.
constexpr PixelSize kDesigned{1517, 775};

struct ScaleCase {
  const char* name;
  DisplaySize choice;
  PixelSize available;
  int32_t percent;
};

class DisplayScales : public testing::TestWithParam<ScaleCase> {};

TEST_P(DisplayScales, Percent) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(DisplayScalePercent(c.choice, kDesigned, c.available), c.percent);
}

// Room is the available size less the 8 x 40 frame allowance; the percent is
// the smaller of room * 100 / designed for width and height, rounded down.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplayScales,
    testing::Values(
        // 1592 / 1517 and 860 / 775 both exceed 1: the designed pixels.
        ScaleCase{"automatic_1600x900", DisplaySize::kAutomatic, {1600, 900}, 100},
        // Exactly room for the design with its frame.
        ScaleCase{"automatic_just_fits", DisplaySize::kAutomatic, {1525, 815}, 100},
        // One pixel short in height: 774 * 100 / 775 = 99.87.
        ScaleCase{"automatic_one_short", DisplaySize::kAutomatic, {1525, 814}, 99},
        // 1358 / 1517 = 0.895, 728 / 775 = 0.939: the width decides.
        ScaleCase{"automatic_1366x768", DisplaySize::kAutomatic, {1366, 768}, 89},
        // 1272 / 1517 = 0.838, 680 / 775 = 0.877.
        ScaleCase{"automatic_1280x720", DisplaySize::kAutomatic, {1280, 720}, 83},
        // 1016 / 1517 = 0.669.
        ScaleCase{"automatic_1024x768", DisplaySize::kAutomatic, {1024, 768}, 66},
        // A panel takes 40 pixels: 688 / 775 = 0.887, 1358 / 1517 = 0.895.
        ScaleCase{"automatic_panel_decides", DisplaySize::kAutomatic, {1366, 728}, 88},
        // Automatic never enlarges: 1912 / 1517 = 1.26.
        ScaleCase{"automatic_large_screen", DisplaySize::kAutomatic, {1920, 1080}, 100},
        // Fit to screen enlarges: 1912 / 1517 = 1.260, 1040 / 775 = 1.341.
        ScaleCase{"fit_1920x1080", DisplaySize::kFitToScreen, {1920, 1080}, 126},
        ScaleCase{"fit_1024x768", DisplaySize::kFitToScreen, {1024, 768}, 66},
        // 3832 / 1517 = 2.526, 2120 / 775 = 2.735.
        ScaleCase{"fit_3840x2160", DisplaySize::kFitToScreen, {3840, 2160}, 252},
        ScaleCase{"fit_held_to_400", DisplaySize::kFitToScreen, {20000, 20000}, 400},
        ScaleCase{"automatic_held_to_25", DisplaySize::kAutomatic, {200, 150}, 25},
        ScaleCase{"automatic_no_screen", DisplaySize::kAutomatic, {0, 0}, 100},
        ScaleCase{"fit_room_below_frame", DisplaySize::kFitToScreen, {8, 40}, 100},
        // Fixed sizes do not depend on the screen.
        ScaleCase{"fixed_75", DisplaySize::kPercent75, {1600, 900}, 75},
        ScaleCase{"fixed_100_small_screen", DisplaySize::kPercent100, {1024, 768}, 100},
        ScaleCase{"fixed_125", DisplaySize::kPercent125, {1024, 768}, 125},
        ScaleCase{"fixed_150", DisplaySize::kPercent150, {1600, 900}, 150}),
    RowName<ScaleCase>);

TEST(DisplayScale, EmptyDesignKeepsTheDesignedPixels) {
  EXPECT_EQ(DisplayScalePercent(DisplaySize::kFitToScreen, {0, 775}, {1024, 768}), 100);
}

TEST(DisplayScale, NamesGoBackAndForth) {
  for (DisplaySize choice :
       {DisplaySize::kAutomatic, DisplaySize::kFitToScreen, DisplaySize::kPercent75,
        DisplaySize::kPercent100, DisplaySize::kPercent125, DisplaySize::kPercent150}) {
    EXPECT_EQ(DisplaySizeFromName(DisplaySizeName(choice)), choice) << DisplaySizeName(choice);
  }
  EXPECT_EQ(DisplaySizeName(DisplaySize::kFitToScreen), "fit");
  EXPECT_EQ(DisplaySizeName(DisplaySize::kPercent125), "125");
}

TEST(DisplayScale, UnknownNamesAreAutomatic) {
  for (const char* name : {"", "Automatic", "80", "150 ", "fit to screen"}) {
    EXPECT_EQ(DisplaySizeFromName(name), DisplaySize::kAutomatic) << '"' << name << '"';
  }
}

struct PlaceCase {
  const char* name;
  PixelPoint wanted;
  PixelSize frame;
  PixelPoint placed;
};

class Placing : public testing::TestWithParam<PlaceCase> {};

// A 1366 x 768 screen whose top 30 pixels are a panel.
constexpr PixelRect kArea{0, 30, 1366, 738};

TEST_P(Placing, Inside) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(PlaceInside(c.wanted, c.frame, kArea), c.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Placing,
    testing::Values(PlaceCase{"fits_where_wanted", {131, 60}, {1000, 600}, {131, 60}},
                    PlaceCase{"left_of_the_area", {-3, 40}, {1000, 600}, {0, 40}},
                    PlaceCase{"above_the_area", {10, 5}, {1000, 600}, {10, 30}},
                    PlaceCase{"beyond_right_and_bottom", {500, 300}, {1000, 600}, {366, 168}},
                    PlaceCase{"exactly_the_area", {0, 30}, {1366, 738}, {0, 30}},
                    PlaceCase{"larger_than_the_area", {-3, 5}, {1600, 900}, {0, 30}}),
    RowName<PlaceCase>);

}  // namespace
}  // namespace kelvox
