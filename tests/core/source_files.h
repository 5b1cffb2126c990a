#pragma once

#include <filesystem>
#include <string_view>

namespace kelvox {

// A file of the project's source tree, such as a sample or the manual page,
// found from wherever the tests run: the build names the tree's root.
inline std::filesystem::path SourceFile(std::string_view relativePath) {
  return std::filesystem::path(KELVOX_SOURCE_DIR) / relativePath;
}

// Works in the source tree's root while it lives, as the web edition's session
// does in the site's folder, which holds the help texts and samples/; the
// working directory before it comes back afterwards.
class InSourceRoot {
 public:
  InSourceRoot() { std::filesystem::current_path(KELVOX_SOURCE_DIR); }
  ~InSourceRoot() { std::filesystem::current_path(before_); }
  InSourceRoot(const InSourceRoot&) = delete;
  InSourceRoot& operator=(const InSourceRoot&) = delete;

 private:
  std::filesystem::path before_ = std::filesystem::current_path();
};

}  // namespace kelvox
