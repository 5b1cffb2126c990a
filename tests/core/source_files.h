#pragma once

#include <filesystem>
#include <string_view>

namespace kelvox {

// A file of the project's source tree, such as a sample or the manual page,
// found from wherever the tests run: the build names the tree's root.
inline std::filesystem::path SourceFile(std::string_view relativePath) {
  return std::filesystem::path(KELVOX_SOURCE_DIR) / relativePath;
}

}  // namespace kelvox
