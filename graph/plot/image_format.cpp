/*
 * Maps a file name's ending to a picture format and supplies the translated texts for saving an
 * image.
 */
#include "graph/plot/image_format.h"

#include <algorithm>
#include <cctype>

#include "base/translated_text.h"

namespace kelvox {

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  // Only the name's characters are lowered, so `ending` must be in lower case. The size check
  // above keeps the start position inside the text.
  return std::equal(ending.begin(), ending.end(), text.end() - ending.size(), [](char e, char t) {
    return e == std::tolower(static_cast<unsigned char>(t));
  });
}

}  // namespace

std::optional<ImageFormat> ImageFormatOf(std::string_view fileName) {
  if (EndsWithIgnoringCase(fileName, ".png")) return ImageFormat::kPng;
  if (EndsWithIgnoringCase(fileName, ".svg")) return ImageFormat::kSvg;
  return std::nullopt;
}

std::string SaveImageTitle() { return Translated("Kelvox", "Save image"); }

std::string ImageFileTypes() {
  return Translated("Kelvox", "PNG image (*.png);;SVG drawing (*.svg)");
}

}  // namespace kelvox
