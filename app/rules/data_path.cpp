/*
 * Finds data files by probing the disk: the working directory comes first, then the data folder,
 * and a translated name is tried in both before the original name is. A look-up that finds nothing
 * still returns a path.
 */
#include "app/rules/data_path.h"

#include <system_error>

namespace kelvox {

namespace {

// The error_code overload reports failure without throwing, so a path that cannot be examined
// counts as absent.
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

std::string DataPath(const std::string& name, const std::filesystem::path& dataFolder) {
  if (Exists(name)) return name;
  const std::filesystem::path installed = (dataFolder / name).lexically_normal();
  return Exists(installed) ? installed.string() : name;
}

std::string TranslatedFileName(const std::string& name, const std::string& language) {
  if (language == "en") return name;
  const std::filesystem::path path(name);
  std::filesystem::path translated = path;
  translated.replace_filename(path.stem().string() + "." + language + path.extension().string());
  return translated.string();
}

std::string TranslatedDataPath(const std::string& name, const std::string& language,
                               const std::filesystem::path& dataFolder) {
  const std::string translated = DataPath(TranslatedFileName(name, language), dataFolder);
  // DataPath hands back the bare translated name when it finds no file, so its result needs this
  // second test before the original takes over.
  return Exists(translated) ? translated : DataPath(name, dataFolder);
}

}  // namespace kelvox
