/*
 * Checks how far a label may widen to show its whole text. WidenedLabelWidth gets the label's box,
 * the width its text needs, the window width and the boxes of other controls. The table covers
 * what may limit the growth, a control further right in the same row or the window edge, and what
 * must not.
 */
#include "app/rules/label_widening.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace kelvox {
namespace {

struct LabelRoomCase {
  const char* name;
  Box label;
  int needed;
  std::vector<Box> others;
  int expectedWidth;
};

// The suite has no name generator, so rows are numbered in test names and this text tells them
// apart. It may therefore contain blanks.
void PrintTo(const LabelRoomCase& c, std::ostream* os) { *os << c.name; }

class WidenedLabelTest : public testing::TestWithParam<LabelRoomCase> {};

// A window 1517 pixels wide; in the read-out row a label at 543 has its field
// at 630.
TEST_P(WidenedLabelTest, GrowsOnlyIntoFreeSpaceOnItsRight) {
  const LabelRoomCase& c = GetParam();
  EXPECT_EQ(WidenedLabelWidth(c.label, c.needed, 1517, c.others), c.expectedWidth);
}

const Box kNextField{630, 16, 100, 28};

// Boxes are left, top, width, height. A label at 500 may reach 626, four pixels before the field
// at 630, hence 126. One at 541 already ends at 628, inside that gap, and keeps its 87. The window
// edge needs no gap: 1416 + 101 = 1517.
INSTANTIATE_TEST_SUITE_P(
    Cases, WidenedLabelTest,
    testing::Values(
        LabelRoomCase{"text that fits keeps the width", {543, 20, 87, 20}, 60, {kNextField}, 87},
        LabelRoomCase{"free space on the right", {1280, 48, 224, 20}, 230, {}, 230},
        LabelRoomCase{"field right beside it", {543, 20, 87, 20}, 89, {kNextField}, 87},
        LabelRoomCase{"controls of other rows are no obstacle",
                      {543, 20, 87, 20},
                      95,
                      {{600, 66, 1250, 637}},
                      95},
        LabelRoomCase{"a field a little further: up to a gap before it",
                      {500, 20, 87, 20},
                      200,
                      {kNextField},
                      126},
        LabelRoomCase{
            "a field just within the gap: its own width", {541, 20, 87, 20}, 200, {kNextField}, 87},
        LabelRoomCase{"controls on the left are no obstacle",
                      {543, 20, 87, 20},
                      95,
                      {{344, 16, 100, 28}},
                      95},
        LabelRoomCase{"window edge on the right", {1416, 139, 90, 20}, 110, {}, 101}));

}  // namespace
}  // namespace kelvox
