#pragma once

#include <string>

namespace kelvox {

// Reads a sample file into the four outputs and shows them in the main
// window's fields: the names as read, r and a as general number text. When the
// file cannot be read, SampleFileError leaves the fields unchanged.
void LoadSampleFile(const std::string& fileName, std::string& bacteriaName,
                    std::string& nutrientName, double& growthRate, double& halfSaturation);

}  // namespace kelvox
