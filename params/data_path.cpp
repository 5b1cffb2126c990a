/*
 * Resolves a file name by testing the working directory first and the data folder second.
 */
#include "params/data_path.h"

#include <system_error>

namespace kelvox {

namespace {

// With the error code a failing lookup does not throw and counts as not existing.
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

std::string DataPath(const std::string& name, const std::filesystem::path& dataFolder) {
  if (Exists(name)) return name;
  // An absolute name replaces dataFolder here.
  const std::filesystem::path installed = (dataFolder / name).lexically_normal();
  return Exists(installed) ? installed.string() : name;
}

}  // namespace kelvox
