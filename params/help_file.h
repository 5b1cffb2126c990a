#pragma once

#include <stdexcept>
#include <string>

namespace kelvox {

// A help file that cannot be opened: missing, not readable, or no regular file
// (a folder, a FIFO that would block, a device that never ends). what() is
// "Unable to open file "<path>"".
class HelpFileError : public std::runtime_error {
 public:
  explicit HelpFileError(const std::string& fileName);
};

// The whole help file at `path`, its bytes as they are (UTF-8), with every
// line end (CR LF, LF or a lone CR) turned into a line feed. Raises
// HelpFileError, or std::runtime_error with the size message for a file
// beyond kTextFileLimit.
std::string ReadHelpFile(const std::string& path);

}  // namespace kelvox
