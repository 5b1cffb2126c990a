/*
 * Fits a title by trying font sizes from the designed one down, first on one line, then wrapped on
 * two, and takes the first that fits, which is the largest. If none does, the smallest size is
 * used with as many lines as the words need.
 */
#include "graph/plot/title_lines.h"

#include <sstream>

namespace kelvox {

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// Fills each line with as many words as fit; a word wider than the box gets a
// line of its own.
std::vector<std::string> Wrap(const std::vector<std::string>& words, int32_t width,
                              int32_t pixelSize, const TextMetrics& metrics) {
  std::vector<std::string> lines;
  for (const std::string& word : words) {
    // The joined line is measured, not the sum of its words, so the space counts too.
    if (!lines.empty() && metrics.width(lines.back() + " " + word, pixelSize) <= width) {
      lines.back() += " " + word;
    } else {
      lines.push_back(word);
    }
  }
  return lines;
}

// Needed after Wrap, which lets a word wider than the box stand on its own line.
bool FitsWidth(const std::vector<std::string>& lines, int32_t width, int32_t pixelSize,
               const TextMetrics& metrics) {
  for (const std::string& line : lines) {
    if (metrics.width(line, pixelSize) > width) return false;
  }
  return true;
}

}  // namespace

FittedTitle FitTitle(const std::string& title, int32_t width, int32_t height, int32_t designedSize,
                     int32_t smallestSize, const TextMetrics& metrics) {
  for (int32_t size = designedSize; size >= smallestSize; --size) {
    if (metrics.width(title, size) <= width) return {size, {title}};
  }
  const std::vector<std::string> words = Words(title);
  for (int32_t size = designedSize; size >= smallestSize; --size) {
    // Two lines must fit the height: with 40 pixels, a line height of 21 is passed over and 20 is
    // tried.
    if (2 * metrics.lineHeight(size) > height) continue;
    std::vector<std::string> lines = Wrap(words, width, size, metrics);
    if (lines.size() <= 2 && FitsWidth(lines, width, size, metrics)) return {size, lines};
  }
  return {smallestSize, Wrap(words, width, smallestSize, metrics)};
}

}  // namespace kelvox
