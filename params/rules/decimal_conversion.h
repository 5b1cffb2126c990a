#pragma once

#include <string>
#include <string_view>

// Conversions between doubles and decimal digits done with exact integer
// arithmetic, for the standard libraries (emscripten's) that lack the
// floating-point std::to_chars and std::from_chars. Each gives what those give
// in libstdc++, to the last digit and bit.

namespace kelvox {

// value = digits[0].digits[1...] × 10^exponent; no digits stands for zero.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// The first `precision` significant digits of a finite positive value,
// correctly rounded with halves to even, padded with zeros: what
// std::to_chars(..., std::chars_format::scientific, precision - 1) writes.
DecimalDigits ExactRoundedDigits(double value, int precision);

// The shortest text that reads back as x, in plain or exponent notation,
// whichever is shorter (plain when equal); "inf", "-inf", "nan", "-nan" for
// the values without digits: what std::to_chars(first, last, x) writes.
std::string ExactShortestText(double x);

// The double nearest to significand × 10^exponent, a half going to the even
// neighbour; beyond the largest double infinity, below half the smallest 0.
// The significand is a run of decimal digits without leading zeros, at most a
// few hundred long.
double ExactNearestDouble(std::string_view significand, long exponent);

}  // namespace kelvox
