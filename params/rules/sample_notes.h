#pragma once

#include <string>
#include <string_view>

#include "params/rules/sample_file.h"

namespace kelvox {

// The text of Help > About this sample: the loaded file's name and its remark
// lines, each without a leading "#" and one blank after it, so that indented
// continuation lines keep their indent. An empty file name means that no
// sample has been loaded.
std::string AboutSampleText(std::string_view fileName, const SampleNotes& notes);

}  // namespace kelvox
