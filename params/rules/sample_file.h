#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace kelvox {

// A sample file that cannot be opened or read. what() names the failure:
// "File not found", "Invalid filename", "Access denied", "Too many open files", ...
class SampleFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the bacteria name, the nutrient description, the growth rate r (per
// hour) and the half-saturation constant a (g/l) from a sample file. Both names
// are emptied first; r and a are overwritten only when the file has a line for
// them. Raises SampleFileError when the file cannot be opened or read.
void ReadSampleFile(const std::string& fileName, std::string& bacteriaName,
                    std::string& nutrientName, double& growthRate, double& halfSaturation);

// The remark lines of a sample file: every line the reader ignores for the
// four values, in the file's order and as written.
using SampleNotes = std::vector<std::string>;

// As above, and gives the file's remark lines in `notes`, which is emptied first.
void ReadSampleFile(const std::string& fileName, std::string& bacteriaName,
                    std::string& nutrientName, double& growthRate, double& halfSaturation,
                    SampleNotes& notes);

}  // namespace kelvox
