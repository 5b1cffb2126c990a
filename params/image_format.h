#pragma once

#include <optional>
#include <string_view>

namespace kelvox {

enum class ImageFormat { kPng, kSvg };

// The picture format a file name asks for by its extension, .png or .svg in
// any letter case; nothing for any other name.
std::optional<ImageFormat> ImageFormatOf(std::string_view fileName);

}  // namespace kelvox
