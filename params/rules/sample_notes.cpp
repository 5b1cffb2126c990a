/*
 * Builds the text about a sample in one string: the translated, underlined heading, then either a
 * notice that nothing is loaded or the file's name and its remark lines.
 */
#include "params/rules/sample_notes.h"

#include <algorithm>
#include <cstddef>

#include "base/translated_text.h"

namespace kelvox {

namespace {

// The heading, underlined over its whole length in characters.
std::string Heading() {
  const std::string title = Translated("Kelvox", "About this sample");
  // Counts the bytes that are no UTF-8 continuation byte (10xxxxxx), one for each character. A
  // translated title may hold longer characters: "é" has two bytes but gets one underline sign.
  const auto characters = static_cast<std::size_t>(
      std::count_if(title.begin(), title.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  return title + "\n" + std::string(characters, '=') + "\n\n";
}

}  // namespace

std::string AboutSampleText(std::string_view fileName, const SampleNotes& notes) {
  std::string text = Heading();
  if (fileName.empty()) {
    text += Translated(
        "Kelvox",
        "No sample file has been loaded yet. The Samples button or File > Reset loads one.");
    text += '\n';
    return text;
  }
  text += WithArguments(Translated("Kelvox", "File: %1"), {fileName});
  text += "\n\n";
  if (notes.empty()) text += Translated("Kelvox", "The file has no remarks.") + '\n';
  for (std::string_view line : notes) {
    if (line.starts_with('#')) {
      line.remove_prefix(1);
      if (line.starts_with(' ')) line.remove_prefix(1);
    }
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace kelvox
