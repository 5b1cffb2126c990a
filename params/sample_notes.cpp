/*
 * Builds the text about a sample from fixed English strings: the heading, then a notice that
 * nothing is loaded or the file's name and remarks.
 */
#include "params/sample_notes.h"

namespace kelvox {

namespace {

constexpr std::string_view kHeading =
    "About this sample\n"
    "=================\n\n";

}  // namespace

std::string AboutSampleText(std::string_view fileName, const SampleNotes& notes) {
  std::string text(kHeading);
  if (fileName.empty()) {
    text += "No sample file has been loaded yet. The Samples button or File > Reset loads one.\n";
    return text;
  }
  text += "File: ";
  text += fileName;
  text += "\n\n";
  if (notes.empty()) text += "The file has no remarks.\n";
  for (std::string_view line : notes) {
    if (line.starts_with('#')) {
      // Trims the view, not the caller's string. "#   m = 0" becomes "  m = 0".
      line.remove_prefix(1);
      if (line.starts_with(' ')) line.remove_prefix(1);
    }
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace kelvox
