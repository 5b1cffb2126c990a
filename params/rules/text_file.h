#pragma once

#include <cstddef>
#include <string>

#include "base/translated_text.h"

namespace kelvox {

// The most bytes a sample or help file may have: far more than any real text,
// and a bound for a file that is not what it seems.
inline constexpr std::size_t kTextFileLimit = std::size_t{16} << 20;

// The message for a file beyond that bound.
inline constexpr char kTextFileTooLarge[] =
    QT_TRANSLATE_NOOP("Kelvox", "File is larger than 16 MiB");

// True when `fileName` names something that exists but is no regular file
// (after following links): a folder, a FIFO, a socket or a device, which
// cannot be read as a text file or would block or never end.
bool IsNoRegularFile(const std::string& fileName);

}  // namespace kelvox
