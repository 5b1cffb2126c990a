#include "params/help_file.h"

#include <cstddef>
#include <cstdio>
#include <memory>

#include "params/text_file.h"
#include "params/translated_text.h"

namespace kelvox {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// CR LF and a lone CR become one line feed each.
std::string WithLineFeeds(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') {
      text += bytes[i];
      continue;
    }
    text += '\n';
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
  }
  return text;
}

}  // namespace

HelpFileError::HelpFileError(const std::string& fileName)
    : std::runtime_error(
          WithArguments(Translated("Kelvox", "Unable to open file \"%1\""), {fileName})) {}

std::string ReadHelpFile(const std::string& path) {
  if (IsNoRegularFile(path)) throw HelpFileError(path);
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw HelpFileError(path);
  std::string bytes;
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    bytes.append(buffer, count);
    // Stops at the first block beyond the limit: a device that never ends
    // would otherwise fill the memory.
    if (bytes.size() > kTextFileLimit)
      throw std::runtime_error(Translated("Kelvox", kTextFileTooLarge));
  }
  return WithLineFeeds(bytes);
}

}  // namespace kelvox
