#pragma once

// A title shown whole in a given box: at the designed size when it fits, else
// shrunk, else wrapped on two lines, else wrapped on as many as it takes at the
// smallest size. It is never cut.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kelvox {

// How wide a text is, and how high a line, at a font's pixel size.
struct TextMetrics {
  std::function<int32_t(const std::string& text, int32_t pixelSize)> width;
  std::function<int32_t(int32_t pixelSize)> lineHeight;
};

// The smallest font a title shrinks to before it is wrapped.
inline constexpr int32_t kSmallestTitleSize = 11;

struct FittedTitle {
  int32_t pixelSize;
  std::vector<std::string> lines;
};

FittedTitle FitTitle(const std::string& title, int32_t width, int32_t height, int32_t designedSize,
                     int32_t smallestSize, const TextMetrics& metrics);

}  // namespace kelvox
