#pragma once

#include <string>
#include <string_view>

#include "params/rules/sample_file.h"

namespace kelvox {

// Reads a sample file into the four outputs and shows them in the main
// window's fields: the names as read, r and a as general number text. Gives
// back the file's remark lines. When the file cannot be read, SampleFileError
// leaves the fields unchanged.
SampleNotes LoadSampleFile(const std::string& fileName, std::string& bacteriaName,
                    std::string& nutrientName, double& growthRate, double& halfSaturation);

// The path with each of its directory separators, / and \ alike, turned into
// the platform's own.
std::string WithNativeSeparators(std::string_view path);

}  // namespace kelvox
