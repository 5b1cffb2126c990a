#pragma once

#include <filesystem>

namespace kelvox {

// Whether a file name names a device that takes a table as a stream: a
// terminal or console, or the null device (and on Linux the full device).
// Any other device could be harmed by the bytes of a table, or by being
// opened at all.
bool TakesAStream(const std::filesystem::path& path);

}  // namespace kelvox
