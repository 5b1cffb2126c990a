#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvox {

enum class ImageFormat { kPng, kSvg };

// The picture format a file name asks for by its extension, .png or .svg in
// any letter case; nothing for any other name.
std::optional<ImageFormat> ImageFormatOf(std::string_view fileName);

// The Save image command's title, the file name it proposes and its file
// types, PNG first, in a file dialog's form: "PNG image (*.png);;SVG ...".
std::string SaveImageTitle();
inline constexpr char kGraphImageFileName[] = "kelvox-graph.png";
inline constexpr char kGraphDrawingFileName[] = "kelvox-graph.svg";
std::string ImageFileTypes();

}  // namespace kelvox
