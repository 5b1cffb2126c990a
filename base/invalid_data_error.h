#pragma once

#include <stdexcept>

namespace kelvox {

// Input that the program cannot work with: a parameter that fails its check, or
// a culture that cannot be planned. Bad data, not a fault of the program: it is
// shown in the "Invalid data" box, its message followed by "!".
class InvalidDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kelvox
