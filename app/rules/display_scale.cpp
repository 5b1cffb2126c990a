/*
 * Turns a display size choice into a scale in percent and moves windows into a given area.
 * FitScalePercent is the common measure: the two flexible choices derive their scale from it, and
 * a fixed choice is compared with it to tell whether it fits. The functions keep no state, and the
 * names used for storing a choice come from one table read in both directions.
 */
#include "app/rules/display_scale.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kelvox {

namespace {

constexpr std::array<std::pair<DisplaySize, const char*>, 6> kNames{{
    {DisplaySize::kAutomatic, "automatic"},
    {DisplaySize::kFitToScreen, "fit"},
    {DisplaySize::kPercent75, "75"},
    {DisplaySize::kPercent100, "100"},
    {DisplaySize::kPercent125, "125"},
    {DisplaySize::kPercent150, "150"},
}};

// Whole percent, rounded down, so that the scaled window never overshoots.
int32_t PercentDown(int64_t room, int64_t size) { return static_cast<int32_t>(room * 100 / size); }

}  // namespace

std::string DisplaySizeName(DisplaySize choice) {
  for (const auto& [size, name] : kNames) {
    if (size == choice) return name;
  }
  // A value outside the table is named like the first entry, so that entry must stay the automatic
  // one to agree with the fallback of DisplaySizeFromName.
  return kNames.front().second;
}

DisplaySize DisplaySizeFromName(const std::string& name) {
  for (const auto& [size, known] : kNames) {
    if (name == known) return size;
  }
  return DisplaySize::kAutomatic;
}

int32_t FitScalePercent(PixelSize designed, PixelSize available) {
  const int64_t roomWidth = int64_t{available.width} - kWindowFrameAllowance.width;
  const int64_t roomHeight = int64_t{available.height} - kWindowFrameAllowance.height;
  // Besides empty sizes, this catches a screen no larger than the frame allowance, and it keeps
  // zero out of the divisions below.
  if (designed.width <= 0 || designed.height <= 0 || roomWidth <= 0 || roomHeight <= 0) return 100;
  // The tighter direction decides: a design of 800 x 600 on 1024 x 768 has room for 1016 x 728,
  // which gives 127 and 121, so 121.
  const int32_t percent =
      std::min(PercentDown(roomWidth, designed.width), PercentDown(roomHeight, designed.height));
  return std::clamp(percent, kSmallestScalePercent, kLargestScalePercent);
}

int32_t DisplayScalePercent(DisplaySize choice, PixelSize designed, PixelSize available) {
  switch (choice) {
    case DisplaySize::kAutomatic:
      // With a fit of 121 this gives 100; with a fit of 80 it gives 80.
      return std::min(FitScalePercent(designed, available), 100);
    case DisplaySize::kFitToScreen:
      return FitScalePercent(designed, available);
    case DisplaySize::kPercent75:
      return 75;
    case DisplaySize::kPercent100:
      return 100;
    case DisplaySize::kPercent125:
      return 125;
    case DisplaySize::kPercent150:
      return 150;
  }
  return 100;
}

bool DisplaySizeFits(DisplaySize choice, PixelSize designed, PixelSize available) {
  if (choice == DisplaySize::kAutomatic || choice == DisplaySize::kFitToScreen) return true;
  return DisplayScalePercent(choice, designed, available) <= FitScalePercent(designed, available);
}

PixelPoint PlaceInside(PixelPoint wanted, PixelSize frame, PixelRect area) {
  const auto place = [](int32_t wantedStart, int32_t length, int32_t areaStart, int32_t areaLength) {
    // In 64 bits, as the sum of two large coordinates could overflow 32. An area from 0 to 1920
    // and a length of 500 give 1420, so a wanted start of 1600 becomes 1420.
    const int64_t lastStart = int64_t{areaStart} + areaLength - length;
    // The far edge first, then the near one: a window too large for the area
    // ends up at the area's start.
    int64_t start = std::min<int64_t>(wantedStart, lastStart);
    start = std::max<int64_t>(start, areaStart);
    return static_cast<int32_t>(start);
  };
  return {place(wanted.x, frame.width, area.left, area.width),
          place(wanted.y, frame.height, area.top, area.height)};
}

}  // namespace kelvox
