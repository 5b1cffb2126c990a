#pragma once

#include <cstdint>
#include <cstring>

namespace kelvox {

// The 64 bits of a double and the double of 64 bits, through memcpy: not every
// standard library of the targets has std::bit_cast.
inline uint64_t BitsOf(double x) {
  uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

inline double DoubleOfBits(uint64_t bits) {
  double x = 0.0;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

}  // namespace kelvox
