#include "params/rules/text_file.h"

#include <filesystem>
#include <system_error>

namespace kelvox {

bool IsNoRegularFile(const std::string& fileName) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(fileName, error);
  // A name that cannot be looked up is left to the open, which names the failure.
  if (error || !std::filesystem::exists(status)) return false;
  return !std::filesystem::is_regular_file(status);
}

}  // namespace kelvox
